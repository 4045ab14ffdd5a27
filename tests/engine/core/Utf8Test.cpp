// UTF-8 decoding: well-formed sequences of every length, and each kind of bad byte read as U+FFFD.
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, DecodesWellFormedAndReplacesEachBadByte) {
    const struct {
        const char* name;
        std::string text;
        std::u32string decoded;
    } cases[] = {
        {"every length", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x82\xA1", U"a\u00E9\u20AC\U0001F0A1"},
        {"truncated at the end", "x\xE2\x82", U"x\uFFFD\uFFFD"},
        {"continuation missing", "\xC3(", U"\uFFFD("},
        {"stray continuation", "\x80z", U"\uFFFDz"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"five-byte lead", "\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"empty", "", U""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.text), c.decoded) << c.name;
        if (c.decoded.find(Utf8::kReplacement) == std::u32string::npos) {
            EXPECT_EQ(Utf8::Encode(c.decoded), c.text) << c.name;
        }
    }
    EXPECT_EQ(Utf8::SequenceLength("a\xE2\x82\xAC", 1), 3u);
    EXPECT_EQ(Utf8::SequenceLength("\xE2\x82", 0), 0u);
    EXPECT_EQ(Utf8::SequenceLength("a", 1), 0u);
}

}  // namespace
}  // namespace engine
