// The desktop's URL opener: records every address in the data folder, and may start the desktop's opener.
#pragma once

// Each address becomes one JSON line {"utc":...,"url":"..."} appended to "opened_urls.jsonl" in the
// data folder. With handOff set, the address is also passed to xdg-open as one argument (no shell
// ever sees it); store addresses ("market://...") are only recorded.

#include <string>

#include "engine/platform/UrlOpener.h"

namespace engine {

class DesktopUrlOpener final : public UrlOpener {
public:
    static constexpr const char* kFile = "opened_urls.jsonl";
    explicit DesktopUrlOpener(bool handOff = false) : handOff_(handOff) {}
    bool Open(const std::string& url) override;
    void SetHandOff(bool handOff) { handOff_ = handOff; }

private:
    bool handOff_;
};

}  // namespace engine
