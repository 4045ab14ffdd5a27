/*
 * Checks the text formatter mostly through tables of a format, its arguments and the exact result.
 * Check runs each entry under a fresh log capture, so a case also says whether the formatter must
 * stay quiet or complain. A bad format does not throw: the item is written as it stands, or the
 * value in its plain form, with a log line. The remaining tests cover limits on size and calls
 * with separate arguments of mixed types.
 */
#include "engine/data/Format.h"

#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

using engine::FormatArg;

struct Case {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

// The capture has to exist before FormatList runs. Good formats must leave the log empty, so a
// needless warning fails a case even when its text is right.
void Check(const Case& c, bool expectWarning) {
    SCOPED_TRACE(c.format);
    LogCapture log;
    EXPECT_EQ(engine::FormatList(c.format, c.args), c.expected);
    if (expectWarning)
        EXPECT_TRUE(log.Has("Format: ")) << "nothing logged";
    else
        EXPECT_TRUE(log.Empty()) << log.Text();
}

TEST(Format, Items) {
    const std::string text = "text";
    // A positive width pads on the left and a negative one on the right; text longer than its
    // width is never cut, as "long" in a width of 2 shows. In "{{{0}}}" the outer pairs are
    // literal braces round the item.
    const Case cases[] = {
        {"{0} of {1}", {3, 52}, "3 of 52"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"no items", {1}, "no items"},
        {"{ 0 }", {9}, "9"},
        {"{{{0}}} {{0}}", {7}, "{7} {0}"},
        {"[{0,5}|{1,-4}|{2,2}]", {42, "ab", "long"}, "[   42|ab  |long]"},
        {"{0,6:F1}", {2.26}, "   2.3"},
        {"{0} {1} {2} {3}", {text, std::string_view("view"), true, false}, "text view True False"},
        {"{0:D5}", {"texts ignore formats"}, "texts ignore formats"},
    };
    for (const auto& c : cases) Check(c, false);
}

TEST(Format, Integers) {
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    // The magnitude of this value does not fit a signed 64-bit integer, so simply negating it
    // before writing the digits would overflow.
    const std::int64_t small = std::numeric_limits<std::int64_t>::min();
    // A digit count leaves out the sign, so -7 with D3 is "-007". Hexadecimal uses the argument's
    // own width, giving eight digits for the int -1. In a pattern of three sections the negative
    // one supplies its own marks, and -3 becomes "(3)" with no minus.
    const Case cases[] = {
        {"{0:D2}:{1:D2}", {2, 5}, "02:05"},
        {"{0:D2}:{1:D2}", {100, 0}, "100:00"},
        {"{0:D3}", {-7}, "-007"},
        {"{0:d}", {0}, "0"},
        {"{0:00}", {5}, "05"},
        {"{0:00}", {123}, "123"},
        {"{0:00}", {-5}, "-05"},
        {"{0:000}", {0}, "000"},
        {"{0:#}", {0}, ""},
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0:#,##0}", {-999}, "-999"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:F1}", {3}, "3.0"},
        {"{0:X}", {255}, "FF"},
        {"{0:x4}", {255}, "00ff"},
        {"{0:X}", {-1}, "FFFFFFFF"},
        {"{0}", {big}, "9223372036854775807"},
        {"{0:00}", {small}, "-9223372036854775808"},
        {"{0}", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
        {"{0:0'#'}", {5}, "5#"},
        {"{0:'No.' 0}", {5}, "No. 5"},
        {"{0:0;(0);zero}", {-3}, "(3)"},
        {"{0:0;(0);zero}", {0}, "zero"},
        {"{0:0%}", {1}, "100%"},
    };
    for (const auto& c : cases) Check(c, false);
}

TEST(Format, Reals) {
    // Halves round away from zero, so 2.25 gives 2.3 and -2.5 gives -3. Rounding follows the short
    // decimal form: 2.675 is stored slightly lower in binary, yet becomes 2.68. A negative value
    // that rounds to zero loses its sign. A comma after the last digit place divides by 1000,
    // turning 1234567 into 1235.
    const Case cases[] = {
        {"{0}", {0.1}, "0.1"},
        {"{0}", {1.0}, "1"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {-2.5f}, "-2.5"},
        {"{0}", {1e20}, "1E+20"},
        {"{0:F1}", {2.26}, "2.3"},
        {"{0:F0}", {1234.7}, "1235"},
        {"{0:F}", {1.0}, "1.00"},
        {"{0:F2}", {-0.001}, "0.00"},
        {"{0:F1} {0:0.0}", {2.25}, "2.3 2.3"},
        {"{0:F2} {0:N2} {0:0.00}", {2.675}, "2.68 2.68 2.68"},
        {"{0:F1}", {-2.25}, "-2.3"},
        {"{0:F20}", {0.1}, "0.10000000000000000000"},
        {"{0:F0}", {0.5f}, "1"},
        {"{0:N2}", {-1234.5}, "-1,234.50"},
        {"{0:E2}", {1234.5}, "1.23E+003"},
        {"{0:e1}", {0.00012}, "1.2e-004"},
        {"{0:P1}", {0.256}, "25.6 %"},
        {"{0:G3}", {1234.5}, "1.23E+03"},
        {"{0:0.0}", {2.25}, "2.3"},
        {"{0:0.0}", {2.0}, "2.0"},
        {"{0:0.0}", {0.04}, "0.0"},
        {"{0:0.##}", {1.5}, "1.5"},
        {"{0:0.##}", {2.0}, "2"},
        {"{0:0.##}", {2.999}, "3"},
        {"{0:#.##}", {0.5}, ".5"},
        {"{0:0}", {2.5}, "3"},
        {"{0:0}", {-2.5}, "-3"},
        {"{0:0}", {-0.4}, "0"},
        {"{0:00.00}", {3.14159}, "03.14"},
        {"{0:00}", {59.6f}, "60"},
        {"{0:0%}", {0.255}, "26%"},
        {"{0:#,##0.0}", {1234567.89}, "1,234,567.9"},
        {"{0:0,}", {1234567.0}, "1235"},
        {"{0:0.0;(0.0)}", {-1.5}, "(1.5)"},
        {"{0:0.00}", {0.006}, "0.01"},
        {"{0:0.00}", {9.999}, "10.00"},
        {"{0} {0:F2}", {std::numeric_limits<double>::quiet_NaN()}, "NaN NaN"},
        {"{0} {1:0.0}",
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<float>::infinity()},
         "Infinity -Infinity"},
    };
    for (const auto& c : cases) Check(c, false);
}

TEST(Format, HugeRealsInCustomPatterns) {
    EXPECT_EQ(engine::Format("{0:0%}", 1e307), "Infinity");  // 1e309 does not fit a double
    // The exact binary value of 1e307 is not a one followed by zeros; places beyond the
    // significant digits are filled with zeros.
    EXPECT_EQ(engine::Format("{0:0.0}", 1e307), "1" + std::string(307, '0') + ".0");
    EXPECT_EQ(engine::Format("{0:#,##0}", -1e20), "-100,000,000,000,000,000,000");
}

TEST(Format, BadFormatsAreLoggedAndWrittenAsTheyStand) {
    // Items that cannot be resolved are copied unchanged, and good ones beside them are still
    // filled: "a {0} {" gives "a 1 {". Where only the format after the colon does not suit the
    // value, as D2 for 1.5, the value is written plainly.
    const Case cases[] = {
        {"{2} x", {1}, "{2} x"},  {"{0} and {1}", {}, "{0} and {1}"},
        {"a {0", {1}, "a {0"},    {"a {0} {", {1}, "a 1 {"},
        {"a } b", {}, "a } b"},   {"{x}", {1}, "{x}"},
        {"{}", {1}, "{}"},        {"{0,}", {1}, "{0,}"},
        {"{-1}", {1}, "{-1}"},    {"{0:Z}", {5}, "5"},
        {"{0:D2}", {1.5}, "1.5"}, {"{0:X}", {0.5f}, "0.5"},
    };
    for (const auto& c : cases) Check(c, true);
}

TEST(Format, HugePrecisionAndWidthAreBounded) {
    LogCapture log;
    const std::string fixed = engine::Format("{0:F999999}", 1.0);
    EXPECT_EQ(fixed.size(), 102u);  // "1." and 100 digits
    EXPECT_TRUE(log.Has("precision"));
    // The width is capped at 1000 characters, here 999 spaces and the digit, so a format string
    // cannot demand a huge allocation.
    EXPECT_EQ(engine::Format("{0,99999999}", 1).size(), 1000u);
    // An index too large for an integer is treated like any other bad item and stays in the text.
    EXPECT_EQ(engine::Format("{99999999999999999999}", 1), "{99999999999999999999}");
}

TEST(Format, TemplateTakesMixedArguments) {
    const std::string name = "Daily";
    const std::int64_t score = 12345;
    // Each argument keeps its own type: a string, a 64-bit integer, a long, an unsigned int and a
    // float, whose 1.25 rounds up to 1.3.
    EXPECT_EQ(engine::Format("{0}: {1:N0} in {2:D2}:{3:D2} ({4:0.0}x)", name, score, 1L, 5u, 1.25f),
              "Daily: 12,345 in 01:05 (1.3x)");
    EXPECT_EQ(engine::Format("plain"), "plain");
}

}  // namespace
