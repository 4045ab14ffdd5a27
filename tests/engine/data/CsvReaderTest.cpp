/*
 * Checks CSV reading in two layers. Parse splits text into a header and rows of raw cells, each
 * row with the line it began on; Read then uses a table of named fields to turn those cells into
 * structs. Bad input is never fatal here: a cell that cannot be read leaves the field at its
 * default and logs its line and column. A LogCapture therefore has to exist before the call whose
 * messages, or silence, a test checks.
 */
#include "engine/data/CsvReader.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

using engine::CsvFields;
using engine::CsvReader;
using Cells = std::vector<std::vector<std::string>>;

// Drops the line numbers, so a whole table can be compared with a literal in one check.
Cells CellsOf(const CsvReader::Table& t) {
    Cells out;
    for (const auto& r : t.rows) out.push_back(r.cells);
    return out;
}

TEST(CsvReaderParse, Cases) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> header;
        Cells rows;
    };
    // Lines that are empty or hold only spaces give no row, while ",," is a real row of three
    // empty cells. Quotes have meaning only at the start of a cell; further in they are ordinary
    // characters.
    const Case cases[] = {
        {"plain", "a,b\n1,2\n3,4\n", {"a", "b"}, {{"1", "2"}, {"3", "4"}}},
        {"no final line break", "a\n1", {"a"}, {{"1"}}},
        {"BOM, CRLF and trailing empty lines", "\xEF\xBB\xBFid,name\r\n1,x\r\n\r\n\r\n", {"id", "name"}, {{"1", "x"}}},
        {"lone CR line ends", "a\r1\r2\r", {"a"}, {{"1"}, {"2"}}},
        {"empty and blank lines in between", "a,b\n\n1,2\n   \n3,4", {"a", "b"}, {{"1", "2"}, {"3", "4"}}},
        {"empty cells", "a,b,c\n,,\n1,,", {"a", "b", "c"}, {{"", "", ""}, {"1", "", ""}}},
        {"quoted comma and doubled quotes", "a,b\n\"x,y\",\"say \"\"hi\"\"\"\n", {"a", "b"}, {{"x,y", "say \"hi\""}}},
        {"line breaks inside quotes, CRLF read as LF",
         "a,b\r\n\"one\r\ntwo\nthree\",z\r\n",
         {"a", "b"},
         {{"one\ntwo\nthree", "z"}}},
        {"quotes inside an unquoted cell stay", "a\nsay \"hi\"\n", {"a"}, {{"say \"hi\""}}},
        {"text after a closing quote is kept", "a,b\n\"x\"y,\"\"\n", {"a", "b"}, {{"xy", ""}}},
        {"header names are trimmed, cells are not", " a ,\tb \n 1 , 2 ", {"a", "b"}, {{" 1 ", " 2 "}}},
        {"only a header", "a,b\n", {"a", "b"}, {}},
        {"nothing", "", {}, {}},
        {"a BOM alone", "\xEF\xBB\xBF", {}, {}},
    };
    for (const auto& c : cases) {
        // Adds the case's name to a failure, which would otherwise show only the values.
        SCOPED_TRACE(c.name);
        const auto table = CsvReader::Parse(c.text);
        EXPECT_EQ(table.header, c.header);
        EXPECT_EQ(CellsOf(table), c.rows);
    }
}

TEST(CsvReaderParse, RowsKnowTheirLineAndUnclosedQuotesAreLogged) {
    const auto table = CsvReader::Parse("a,b\n1,\"two\nlines\"\n\n3,4\n");
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].line, 2);
    EXPECT_EQ(table.rows[1].line, 5);

    LogCapture log;
    const auto open = CsvReader::Parse("a,b\n1,2\n\"oops,3\n4,5\n", "Levels/theme");
    // An unclosed quote swallows the rest of the text, commas and last line break included, into
    // one cell. The row keeps that single cell and is not padded to the header's width.
    EXPECT_EQ(CellsOf(open), (Cells{{"1", "2"}, {"oops,3\n4,5\n"}}));
    EXPECT_TRUE(log.Has("Levels/theme line 3: a quoted field is never closed")) << log.Text();
}

// Files hold the number, not the name: "1" reads as Daily, while the text "Daily" is a bad cell.
enum class Kind { Plain = 0, Daily = 1 };

// Most defaults differ from zero or empty, so a field left alone can be told from one that was
// overwritten with nothing.
struct Mission {
    int id = -1;
    std::string name = "none";
    float reward = 1.5f;
    double weight = 0.25;
    bool daily = false;
    std::int64_t stamp = 7;
    Kind kind = Kind::Plain;
    std::vector<int> steps;
};

// Ties column names to members. The built-in conversions cover the plain types; steps needs its
// own function, whose false result marks the cell as bad.
CsvFields<Mission> MissionFields() {
    CsvFields<Mission> f;
    f.Add("id", &Mission::id)
        .Add("name", &Mission::name)
        .Add("reward", &Mission::reward)
        .Add("weight", &Mission::weight)
        .Add("daily", &Mission::daily)
        .Add("stamp", &Mission::stamp)
        .Add("kind", &Mission::kind)
        .Add("steps", [](Mission& m, std::string_view cell) {
            m.steps.clear();
            // The loop also runs when start equals the size, so an empty last piece is still
            // examined: "1|" has a second, empty piece.
            for (std::size_t start = 0; start <= cell.size();) {
                // With no further bar, find gives npos, which is cut down to the size so that the
                // last piece ends with the cell.
                const std::size_t bar = std::min(cell.find('|', start), cell.size());
                int v = 0;
                if (!engine::ParseCsvCell(cell.substr(start, bar - start), v)) return false;
                m.steps.push_back(v);
                // Moves past the bar. For "1|2|3" start goes 0, 2, 4 and then 6, which is beyond
                // the size of 5 and ends the loop.
                start = bar + 1;
            }
            return true;
        });
    return f;
}

TEST(CsvReaderRead, MapsColumnsByNameWhateverTheirOrder) {
    LogCapture log;
    // The columns stand in another order than the fields, and one has no field at all. The second
    // row adds spaces round numbers, a plus sign and an empty text cell, all of which are
    // accepted.
    const auto rows = CsvReader::Read<Mission>(
        "kind,unused,steps,daily,stamp,weight,reward,name,id\n"
        "1,x,1|2|3,TRUE,9000000000,-2.5e1,0.75,\"Win, twice\",12\n"
        " 0 ,,5, false , +3 ,3,2,,-4\n",
        MissionFields());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 12);
    EXPECT_EQ(rows[0].name, "Win, twice");
    EXPECT_EQ(rows[0].reward, 0.75f);
    EXPECT_EQ(rows[0].weight, -25.0);
    EXPECT_TRUE(rows[0].daily);
    EXPECT_EQ(rows[0].stamp, 9000000000);
    EXPECT_EQ(rows[0].kind, Kind::Daily);
    EXPECT_EQ(rows[0].steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(rows[1].id, -4);
    EXPECT_EQ(rows[1].name, "") << "an empty text cell is an empty text";
    EXPECT_FALSE(rows[1].daily);
    EXPECT_EQ(rows[1].stamp, 3);
    EXPECT_EQ(rows[1].kind, Kind::Plain);
    // A column that no field asks for is passed over without a message.
    EXPECT_TRUE(log.Empty()) << log.Text();
}

TEST(CsvReaderRead, BadCellsKeepTheirDefaultAndNameLineAndColumn) {
    struct Case {
        const char* column;
        const char* cell;
    };
    // Covers text that is no number, trailing characters, values too large for int or double, a
    // decimal comma, and a list with an empty piece.
    const Case cases[] = {{"id", "abc"},     {"id", "12x"},     {"id", "99999999999"}, {"id", "+-3"},
                          {"reward", "1,5"}, {"reward", "nan"}, {"weight", "1e999"},   {"daily", "yes"},
                          {"stamp", "1.5"},  {"kind", "Daily"}, {"steps", "1||2"}};
    const Mission d;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.cell);
        // Made anew for each case, so a message from one cannot satisfy the check of the next.
        LogCapture log;
        const std::string header = std::string(c.column) + ",name\n";
        const auto rows = CsvReader::Read<Mission>(header + "1,first\n\n\"" + c.cell + "\",third\n", MissionFields(),
                                                   {.strict = false, .source = "Levels/missions"});
        ASSERT_EQ(rows.size(), 2u);
        // The cell after the bad one is still read, so one error does not cost the whole row.
        EXPECT_EQ(rows[1].name, "third");
        EXPECT_EQ(rows[1].id, d.id);
        EXPECT_EQ(rows[1].reward, d.reward);
        EXPECT_EQ(rows[1].weight, d.weight);
        EXPECT_EQ(rows[1].daily, d.daily);
        EXPECT_EQ(rows[1].stamp, d.stamp);
        EXPECT_EQ(rows[1].kind, d.kind);
        EXPECT_TRUE(log.Has(std::string("Levels/missions line 4, column '") + c.column + "': '" + c.cell + "'"))
            << log.Text();
    }
}

TEST(CsvReaderRead, ShortRowsAndEmptyCellsKeepDefaultsQuietly) {
    LogCapture log;
    const auto rows = CsvReader::Read<Mission>("id,reward,daily,name\n5\n,  ,,x\n", MissionFields());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 5);
    EXPECT_EQ(rows[0].reward, 1.5f);
    // A missing cell leaves the text at its default, unlike an empty cell that is present, which
    // sets it to empty. For numbers and flags both cases keep the default.
    EXPECT_EQ(rows[0].name, "none");
    EXPECT_EQ(rows[1].id, -1);
    EXPECT_EQ(rows[1].reward, 1.5f);
    EXPECT_EQ(rows[1].name, "x");
    EXPECT_TRUE(log.Empty()) << log.Text();
}

TEST(CsvReaderRead, StrictModeNamesFieldsMissingFromTheHeader) {
    const std::string text = "id,name,reward,weight,daily,stamp\n1,a,1,1,1,1\n";
    {
        // The block ends this capture before the next one starts, keeping the quiet default mode
        // and the strict mode apart.
        LogCapture log;
        EXPECT_EQ(CsvReader::Read<Mission>(text, MissionFields()).size(), 1u);
        EXPECT_TRUE(log.Empty()) << log.Text();
    }
    LogCapture log;
    // Strict mode only adds messages: the row is still returned, with kind and steps at their
    // defaults.
    const auto rows = CsvReader::Read<Mission>(text, MissionFields(), {.strict = true, .source = "Levels/Exp"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].kind, Kind::Plain);
    EXPECT_TRUE(log.Has("Levels/Exp: the header has no column 'kind'")) << log.Text();
    EXPECT_TRUE(log.Has("no column 'steps'")) << log.Text();
    EXPECT_FALSE(log.Has("'id'")) << log.Text();
}

}  // namespace
