#include "engine/data/JsonText.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/data/JsonRecord.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::JsonText;

std::string Nested(int depth, char open = '[', char close = ']') {
    return std::string(static_cast<std::size_t>(depth), open) + std::string(static_cast<std::size_t>(depth), close);
}

TEST(JsonText, CapsSizeAndNestingBeforeTheTreeIsBuilt) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t maxBytes;
        const char* why;  // empty: it parses
    };
    std::string deepObjects;
    for (int i = 0; i < 100000; ++i) deepObjects += "{\"a\":";
    deepObjects += "1" + std::string(100000, '}');
    const Case cases[] = {
        {"as deep as allowed", Nested(JsonText::kMaxDepth), JsonText::kMaxBytes, ""},
        {"one level deeper", Nested(JsonText::kMaxDepth + 1), JsonText::kMaxBytes, "nested deeper than 64 levels"},
        {"100000 arrays deep", Nested(100000), JsonText::kMaxBytes, "nested deeper than 64 levels"},
        {"100000 objects deep, never closed", deepObjects.substr(0, 500000), JsonText::kMaxBytes,
         "nested deeper than 64 levels"},
        {"100000 objects deep", deepObjects, JsonText::kMaxBytes, "nested deeper than 64 levels"},
        {"brackets inside a string are text", "[\"" + std::string(1000, '[') + "\"]", JsonText::kMaxBytes, ""},
        {"larger than its cap", "[1,2,3]", 6, "larger than 6 bytes"},
        {"not JSON", "{\"a\":", JsonText::kMaxBytes, "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        const auto value = JsonText::Parse(c.text, &why, c.maxBytes);
        EXPECT_EQ(value.has_value(), std::string(c.why).empty());
        EXPECT_EQ(why, c.why);
    }
}

struct Scores {
    std::vector<int> scores;
};
FH_JSON_RECORD(Scores, scores)

TEST(JsonText, ABadValueInEveryElementIsOneLineWithItsCount) {
    std::string text = "{\"scores\":[";
    for (int i = 0; i < 100000; ++i) text += (i ? ",\"x\"" : "\"x\"");
    text += "]}";
    LogCapture log;
    const auto read = engine::FromJson<Scores>(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->scores.size(), 100000u);
    EXPECT_EQ(log.Text(),
              "warning JSON member Scores.scores[0] is a string, expected a 32-bit integer; keeping its default "
              "(100000 times in all)\n");
}

}  // namespace
