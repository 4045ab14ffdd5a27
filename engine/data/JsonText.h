// Outside JSON text parsed under caps: its size before it is read, its nesting while it is parsed.
#pragma once

// Every reader of a document that comes from outside the program (files in the data folder,
// resources, HTTP replies, stored records) parses it here. A text larger than its cap, nested
// deeper than kMaxDepth (arrays and objects), or not valid JSON gives nothing and a reason; the
// parse stops at the first level too deep, so no input can exhaust the stack of the parser or of
// anything that later walks the tree (copies, dumps, records). Never throws.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonText {
public:
    static constexpr std::size_t kMaxBytes = 8u << 20;
    static constexpr int kMaxDepth = 64;

    // The parsed value, or nothing with `why` set ("larger than N bytes", "nested deeper than N
    // levels", "not valid JSON").
    template <class J = nlohmann::ordered_json>
    static std::optional<J> Parse(std::string_view text, std::string* why = nullptr, std::size_t maxBytes = kMaxBytes) {
        if (!Fits(text, maxBytes, why)) return std::nullopt;
        bool tooDeep = false;
        try {
            J value = J::parse(
                text.begin(), text.end(),
                [&tooDeep](int depth, typename J::parse_event_t event, J&) {
                    if (depth >= kMaxDepth &&
                        (event == J::parse_event_t::object_start || event == J::parse_event_t::array_start)) {
                        tooDeep = true;
                        throw TooDeep{};
                    }
                    return true;
                },
                true);
            return value;
        } catch (...) {
            if (why) *why = tooDeep ? DeepReason() : "not valid JSON";
            return std::nullopt;
        }
    }

private:
    struct TooDeep {};
    static bool Fits(std::string_view text, std::size_t maxBytes, std::string* why);
    static std::string DeepReason();
};

}  // namespace engine
