// The CSV reader of the remote configuration's fallback file: field grammar, header rules, records, limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/promo/CsvParser.h"
#include "sdk/promo/RemoteConfigObject.h"
#include "sdk/promo/RemoteConfigProvider.h"
#include "tests/support/LogCapture.h"

namespace VantorSDK {
namespace {

using Fields = std::vector<std::string>;

// Checks the CSV reader from the inside out: splitting one line into fields, turning a header into
// column positions, then loading whole texts into RemoteConfigObject rows. Log output is captured,
// because short rows and oversized texts are reported there. The loaded rows are also put into the
// shared RemoteConfigProvider to show how duplicate keys are looked up.
TEST(CsvParser, FieldGrammar) {
    const std::pair<const char*, Fields> cases[] = {
        {R"(a,"b,c",,d)", {"a", "b,c", "", "d"}},
        {"a,b,", {"a", "b"}},
        {",a", {"", "a"}},
        {R"("say ""hi""",x)", {R"(say ""hi"")", "x"}},  // doubled quotes are kept
        {" a , b ", {" a ", " b "}},
        {"\"two\nlines\",z", {"two\nlines", "z"}},
        {R"("open,x)", {R"("open)", "x"}},  // an unclosed quote is plain text
        {R"("",x)", {R"("")", "x"}},        // so is an empty quoted field
        {R"("a"b,c)", {"a", "b", "c"}},     // text after a closing quote is a field of its own
        {"", {}},
    };
    for (const auto& [line, fields] : cases) EXPECT_EQ(CsvParser::EnumerateCsvLine(line), fields) << line;
}

TEST(CsvParser, HeaderTrimsSkipsHashColumnsAndRemovesSpaces) {
    // Positions count every column, including the skipped "#note": type is 1, value is 3 and the
    // last key is 5.
    const auto h = CsvParser::ParseHeader("key, type ,#note,val ue,key2,key");
    EXPECT_EQ(h.at("key"), 5);  // a later duplicate wins
    EXPECT_EQ(h.at("type"), 1);
    EXPECT_EQ(h.at("value"), 3);
    EXPECT_EQ(h.count("#note"), 0u);
    // key, type, value and key2 remain.
    EXPECT_EQ(h.size(), 4u);
}

TEST(CsvParser, RecordsSpanQuotedLineBreaksAndMatchColumnsWithoutCase) {
    // The quoted line break makes "multi" cover two lines of text but only one row. "short" is
    // therefore on the sixth line and is reported as row 5, the header being row 1.
    const std::string text =
        "KEY,#comment,Value,type\r\n"
        "ad_provider,ignored,\"admob=1;fb=0\",string\r\n"
        "multi,x,\"line one\r\nline two\",t\n"
        "ad_provider,x,second,t\n"
        "short\n"
        "\n";
    LogCapture log;
    std::vector<RemoteConfigObject> rows;
    ASSERT_TRUE(CsvParser::LoadObjects(text, true, rows));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].key, "ad_provider");
    EXPECT_EQ(rows[0].value, "admob=1;fb=0");
    EXPECT_EQ(rows[0].type, "string");
    EXPECT_EQ(rows[1].value, "line one\r\nline two");
    // A row with too few fields is logged but still kept with the fields it has.
    EXPECT_EQ(rows[3].key, "short");
    EXPECT_TRUE(log.Has("CsvUtil: error parsing row 5: not enough fields\n"))
        << log.Text();  // the blank line is no row
    EXPECT_FALSE(log.Has("short")) << "a row's content never reaches the log";

    // configs is shared by the whole process, so it is reset before use and again afterwards to
    // keep these rows from other tests.
    RemoteConfigProvider::ResetShared();
    RemoteConfigProvider::configs = rows;
    EXPECT_EQ(RemoteConfigProvider::GetValueFromCache("ad_provider"), "admob=1;fb=0");  // the first row wins
    // Column names match without regard to case, but keys do not.
    EXPECT_EQ(RemoteConfigProvider::GetValueFromCache("AD_PROVIDER"), "");
    RemoteConfigProvider::ResetShared();
}

TEST(CsvParser, ShortRowsOfALongTextAreOneLineWithTheirCount) {
    std::string text = "key,type,value,segment,priority\n";
    for (int i = 0; i < 20000; ++i) text += "unit-" + std::to_string(i) + "\n";
    LogCapture log;
    std::vector<RemoteConfigObject> rows;
    ASSERT_TRUE(CsvParser::LoadObjects(text, true, rows));
    EXPECT_EQ(rows.size(), 20000u);
    // Twenty thousand short rows give one warning that names the first of them, row 2, and the
    // total, so a bad file cannot flood the log.
    EXPECT_EQ(log.Text(), "warning [VantorSDK]:CsvUtil: error parsing row 2: not enough fields (20000 rows like it)\n");
}

TEST(CsvParser, RefusesATextOverOneMebibyte) {
    LogCapture log;
    std::vector<RemoteConfigObject> rows;
    // The x's alone fill the limit, and the ten bytes of header take the text over it.
    const std::string big = "key,value\n" + std::string(CsvParser::kMaxBytes, 'x');
    EXPECT_FALSE(CsvParser::LoadObjects(big, true, rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(log.Has("larger than 1 MiB"));
}

}  // namespace
}  // namespace VantorSDK
