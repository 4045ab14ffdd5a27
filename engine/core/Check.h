// The two ways code reports a problem: a broken invariant (FH_CHECK) and a recoverable error (Check::Recover).
#pragma once

#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace engine {

// FH_CHECK(cond, "what must hold") is for the program's own invariants, never for outside input
// (stored values, files, replies: those are recoverable errors). A failed check logs one critical
// line "file:line: check failed: cond (what must hold)" (also written to standard error) and aborts,
// in every build: going on with a broken invariant risks the saved game.
//
// Check::Recover("area", "format", args...) is the one form of a recoverable error: one warning line
// "area: message", where the message says what was wrong and what is used instead; play goes on.
class Check {
public:
    [[noreturn]] static void Fail(const char* file, int line, const char* condition, std::string_view what);

    template <class... Args>
    static void Recover(std::string_view area, fmt::format_string<Args...> format, Args&&... args) {
        spdlog::warn("{}: {}", area, fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace engine

#define FH_CHECK(condition, what)                                                      \
    do {                                                                               \
        if (!(condition)) ::engine::Check::Fail(__FILE__, __LINE__, #condition, what); \
    } while (false)
