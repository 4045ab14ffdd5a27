// The remote settings service: a JSON object of string values fetched from one address, cached on disk.
#pragma once

// Start() reads the last good document kept in the data folder ("remote_settings.json") so values
// are there from the first frame, then asks the address for a fresh one; Refresh() asks again (the
// owner calls it on return to the foreground). A reply that is not a JSON object is ignored
// (logged) and the values stay as they were; members whose value is not a string are skipped. A
// good reply replaces the values, is written to the cache atomically and, when anything changed,
// announced to the listeners. An empty address means the service is not configured (logged once).

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Application;
class HttpClient;

class RemoteSettingsClient {
public:
    using Values = std::map<std::string, std::string>;
    static constexpr const char* kCacheFile = "remote_settings.json";
    static constexpr std::size_t kMaxDocumentBytes = 256 * 1024;

    explicit RemoteSettingsClient(HttpClient& http) : http_(http) {}
    explicit RemoteSettingsClient(Application& app);
    ~RemoteSettingsClient();
    RemoteSettingsClient(const RemoteSettingsClient&) = delete;
    RemoteSettingsClient& operator=(const RemoteSettingsClient&) = delete;

    void SetAddress(std::string url) { url_ = std::move(url); }
    // Loads the cache once, then refreshes.
    void Start();
    void Refresh();

    std::string GetString(std::string_view key) const;
    const Values& values() const { return values_; }
    bool started() const { return started_; }
    // Successful fetches and failed ones since the start, for tests and logs.
    int fetched() const { return fetched_; }
    int failed() const { return failed_; }

    // Called after every change of the values (from the cache or a fetch).
    void AddUpdateListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

    // The string members of a JSON object; nothing (why set) when the text is not one.
    static std::optional<Values> Parse(std::string_view text, std::string* why = nullptr, int* skipped = nullptr);

private:
    void Apply(Values values, const char* source);

    HttpClient& http_;
    std::string url_;
    Values values_;
    bool started_ = false;
    bool inFlight_ = false;
    bool loggedUnconfigured_ = false;
    int fetched_ = 0;
    int failed_ = 0;
    std::vector<std::function<void()>> listeners_;
    std::shared_ptr<RemoteSettingsClient*> alive_ = std::make_shared<RemoteSettingsClient*>(this);
};

}  // namespace engine
