// The watchdog: one question per run to the maker's server, whose answer decides whether ads run.
#pragma once

// Until an answer arrives, advertising is blocked (isDog). The answer must be a JSON object with
// an integer "is_hit" ("is_teu", when present, an integer too); anything else, or no reply after
// the downloader's retries, is no answer: the run stays blocked and the reason is logged. With no
// watchdog address configured the run counts as cleared (the desktop has no such server), logged.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"

namespace VantorSDK {

struct DownloadResult;

class WatchDog : public engine::Singleton<WatchDog> {
public:
    bool isInit = false;
    bool isDog = true;
    bool isTeu = false;

    // Asks once per run; callback runs when the answer is known (at once when it already is).
    void CheckDog(const std::string& url, std::function<void()> callback);
    bool asking() const { return asking_; }

    // Reads a reply; false (why set) when it is no answer.
    static bool ParseReply(std::string_view text, bool& isHit, bool& isTeu, std::string* why = nullptr);
    // The request address: url + "?req=" + app id + "&t=" + UTC seconds.
    static std::string RequestUrl(const std::string& url, const std::string& appId, int64_t utcSeconds);

private:
    // The watchdog's reply, on the frame it arrives while this object lives.
    void OnReply(const DownloadResult& result);
    void Answer(bool hit, bool teu);

    bool asking_ = false;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace VantorSDK
