// Decodes and encodes UTF-8 for the pieces that work on characters rather than bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A well-formed sequence is the shortest form of a code point up to U+10FFFF that is not a
// surrogate; each byte that starts none decodes to U+FFFD on its own, so decoding never fails and
// the next character is read from the following byte.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Bytes of the well-formed sequence starting at text[at]; 0 when none starts there (or at is
    // past the end).
    static std::size_t SequenceLength(std::string_view text, std::size_t at);
    static std::u32string Decode(std::string_view text);
    static void Append(std::string& out, char32_t cp);
    static std::string Encode(std::u32string_view cps);
};

}  // namespace engine
