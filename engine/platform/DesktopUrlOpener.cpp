/*
 * Records each address as a JSON line and then, when hand-off is on, starts xdg-open with it. The
 * steps are independent: a failed record is logged but does not stop the launch, and the return
 * value speaks only of the recording. Log lines show the address redacted, while the file holds it
 * in full.
 */
#include "engine/platform/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/Clock.h"
#include "engine/net/HttpPolicy.h"
#include "engine/storage/DataFolder.h"

extern char** environ;

namespace engine {

bool DesktopUrlOpener::Open(const std::string& url) {
    const nlohmann::json line = {{"utc", Clock::Current().UtcSeconds()}, {"url", url}};
    bool ok = false;
    if (auto path = DataFolder::Current().Resolve(kFile)) {
        if (std::FILE* f = std::fopen(path->c_str(), "a")) {
            const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
            ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
            // fclose stands first so that the file is closed even after a short write; flushing
            // its buffer can fail too.
            ok = (std::fclose(f) == 0) && ok;
        }
    }
    if (!ok) spdlog::warn("url opener: {} could not be recorded", HttpPolicy::Redact(url));
    spdlog::info("url opener: open {}", HttpPolicy::Redact(url));
    HttpPolicy::Parts parts;
    if (handOff_ && HttpPolicy::Split(url, parts)) {
        std::string program = "xdg-open";
        std::string arg = url;
        // posix_spawnp takes mutable char pointers, hence the local string copies.
        char* argv[] = {program.data(), arg.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) == 0) {
            int status = 0;
            waitpid(pid, &status, WNOHANG);
        } else {
            spdlog::info("url opener: the desktop's opener could not be started");
        }
    }
    return ok;
}

}  // namespace engine
