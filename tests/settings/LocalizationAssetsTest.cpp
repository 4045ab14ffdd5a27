// The shipped localization table: every language, every key the templates and the code look up, and
// a glyph in the shipped fonts for every character of every text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Utf8.h"
#include "engine/data/CsvReader.h"
#include "engine/data/LocalizationTable.h"
#include "engine/data/LocalizationText.h"
#include "engine/render/Fonts.h"
#include "settings/UIConstantString.h"
#include "tests/support/FileText.h"

namespace VantorGame {
namespace {

namespace fs = std::filesystem;

// Checks the shipped localization table against the assets and code that depend on it. Helpers
// gather keys from the template JSON, from string literals in the source folders and from a list
// of keys built at run time, all lower-cased, and a test looks each one up. Other tests compare
// the texts of one key across languages and ask the fonts for a glyph per character. The parsed
// table is loaded once and shared read-only. Table, templates and code come from the source tree,
// the fonts from the build folder.
const fs::path kSource = FH_SOURCE_DIR;

// The static local is filled by the lambda on the first call, so later tests reuse the parsed
// table and the returned reference stays valid for the whole run.
const engine::LocalizationTable& Shipped() {
    static const engine::LocalizationTable table = [] {
        engine::LocalizationTable t;
        t.Load(fhtest::FileText(kSource / "assets/Localization/Localization.csv"), "Localization/Localization");
        return t;
    }();
    return table;
}

// A set drops order and repetition, so a translation may reorder or repeat its placeholders: "{1}
// of {0}" and "{0}/{1}" both give {0} and {1}. An empty "{}" also counts as a placeholder.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[^}]*\})");
    std::set<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        out.insert(it->str());
    return out;
}

// Every object of a template, with the template's file name.
void EachObject(const nlohmann::json& node, const std::function<void(const nlohmann::json&)>& visit) {
    // A document that failed to parse is not an object either, so it ends here without a visit.
    // Parents are visited before their children.
    if (!node.is_object()) return;
    visit(node);
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto& child : *it) EachObject(child, visit);
}

struct TemplateTexts {
    std::set<std::string> keys;            // keys of every LocalizedText
    std::vector<std::string> unlocalized;  // "file: object: text" of Texts with letters and no key
};

// Scans the folder anew on each call, so a template that does not parse is reported by each test
// that calls this.
TemplateTexts ScanTemplates() {
    TemplateTexts out;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "assets/Prefabs")) {
        if (entry.path().extension() != ".json") continue;
        const std::string file = entry.path().filename().string();
        // The false argument makes a syntax error yield a discarded value instead of an exception,
        // so the file is named in a failure and the scan goes on.
        const nlohmann::json doc = nlohmann::json::parse(fhtest::FileText(entry.path()), nullptr, false);
        EXPECT_FALSE(doc.is_discarded()) << file;
        EachObject(doc, [&](const nlohmann::json& object) {
            auto components = object.find("components");
            if (components == object.end() || !components->is_array()) return;
            // Both facts are gathered over the whole component list before they are judged,
            // because a LocalizedText may stand before or after the Text it drives.
            bool localized = false;
            std::string shown;
            for (const auto& c : *components) {
                const std::string type = c.value("component", "");
                if (type == "LocalizedText") {
                    localized = true;
                    out.keys.insert(engine::LocalizationText::Lower(c.value("key", "")));
                } else if (type == "Text") {
                    shown = c.value("text", "");
                }
            }
            // The cast keeps isalpha defined for bytes that are negative as char. A byte of 0x80
            // or more belongs to a non-ASCII UTF-8 character and counts as a letter, so "12:30"
            // needs no key while "Glück" or "新" does.
            const bool hasLetters = std::any_of(shown.begin(), shown.end(), [](char ch) {
                return std::isalpha(static_cast<unsigned char>(ch)) || static_cast<unsigned char>(ch) >= 0x80;
            });
            // The developers' demo screens (fonts; dialogs and scroll views) keep fixed texts on purpose.
            if (!localized && hasLetters && file != "Demo.json" && file != "DialogDemo.json")
                out.unlocalized.push_back(file + ": " + object.value("name", "?") + ": " + shown);
        });
    }
    return out;
}

// Keys written as literals in the code of the game and the kit: the lookups' arguments.
std::set<std::string> ScanCode() {
    // The group takes escaped characters in pairs, so a \" inside a key does not end it. The
    // backslash before the last quote keeps the raw string from closing early at a parenthesis
    // followed by a quote. Calls whose argument is a variable do not match; RuntimeKeys lists such
    // keys.
    static const std::regex lookup(R"((?:GetLocalizationValue_?|Localization::Get)\(\s*"((?:[^"\\]|\\.)*)\")");
    std::set<std::string> out;
    for (const char* folder : {"app", "game", "table", "stats", "daily", "goals", "settings", "presentation", "sdk"}) {
        // The directory iterator throws on a folder that does not exist, hence the check first.
        if (!fs::exists(kSource / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string code = fhtest::FileText(entry.path());
            for (auto it = std::sregex_iterator(code.begin(), code.end(), lookup); it != std::sregex_iterator(); ++it) {
                std::string key = (*it)[1].str();
                // Turns the source spelling of a key back into its value. The newline escape has
                // to go first: the second replacement drops the backslash of any escape and would
                // leave a plain "n".
                key = std::regex_replace(key, std::regex(R"(\\n)"), "\n");
                key = std::regex_replace(key, std::regex(R"(\\(.))"), "$1");
                out.insert(engine::LocalizationText::Lower(key));
            }
        }
    }
    return out;
}

// Keys the screens build or read from data at run time, so no literal shows them.
std::set<std::string> RuntimeKeys() {
    // The "{}" in "win {} games" is part of the key alone; its texts must use "{0}", as the table
    // test checks.
    std::set<std::string> keys = {"language", "draw 1 model", "draw 3 model", "winning deal", "random deal",
                                  "daily challenge", "all time", "updatemissiontime", "get more tomorrow",
                                  "times left today", "win {} games", "an unfinished game", "app name",
                                  // the calendar's month names ("MMMM") and the weekdays of its grid
                                  "january", "february", "march", "april", "may", "june", "july", "august", "september",
                                  "october", "november", "december", "sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    // The values of these constants are themselves keys, in mixed case or not, so they are lowered
    // like the scanned ones.
    for (const char* constant :
         {UIConstantString::RATE_3_STAR_TIP, UIConstantString::DAILY_SOLVED, UIConstantString::DAILY_UNSOLVED,
          UIConstantString::STATS_RESET_TIP, UIConstantString::DAILY_CHALLENGE_NO_NET,
          UIConstantString::VIDEO_NOT_READY, UIConstantString::QUIT_GAME})
        keys.insert(engine::LocalizationText::Lower(constant));
    // The goal table names its texts by key.
    const fs::path missions = kSource / "assets/Levels/missions.csv";
    if (fs::exists(missions)) {
        const auto table = engine::CsvReader::Parse(fhtest::FileText(missions), "Levels/missions");
        const auto column = std::find(table.header.begin(), table.header.end(), "description");
        // Without a description column the index equals the header's length, so a row as long as
        // the header adds nothing. Shorter rows are skipped by the same bound.
        const auto index = static_cast<size_t>(column - table.header.begin());
        for (const auto& row : table.rows)
            if (index < row.cells.size()) keys.insert(engine::LocalizationText::Lower(row.cells[index]));
    }
    return keys;
}

TEST(LocalizationAssetsTest, TheTableHasElevenLanguagesAndEveryTextInEachOfThem) {
    const auto& table = Shipped();
    // Fatal, because the order of this list is what pairs texts[i] with languages()[i] below, and
    // makes front() the English text.
    ASSERT_EQ(table.languages(),
              (std::vector<std::string>{"English", "German", "French", "Spanish", "Italian", "Portuguese", "Russian",
                                        "Japanese", "Korean", "ChineseSimplified", "ChineseTraditional"}));
    const auto& names = table.dictionary().at("language");
    // The set collapses equal names, so two languages sharing one own name make it smaller than
    // the list.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "own names are distinct";
    for (const auto& [key, texts] : table.dictionary()) {
        // English sets the placeholders each translation must match.
        const std::set<std::string> expected = Placeholders(texts.front());
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::string& text = texts[i];
            const std::string where = "'" + key + "' in " + table.languages()[i];
            // Has to be fatal and come before the next check, since front() and back() are
            // undefined on an empty string.
            ASSERT_FALSE(text.empty()) << where;
            EXPECT_TRUE(text.front() != ' ' && text.back() != ' ') << where << ": blanks around the text";
            EXPECT_EQ(Placeholders(text), expected) << where << ": " << text;
            // Needed beside the set comparison, which would pass if every language used the same
            // unnumbered "{}".
            EXPECT_EQ(text.find("{}"), std::string::npos) << where << ": formats number their placeholders";
        }
    }
    // The English text is enough here, as the loop above has already compared the other languages
    // with it.
    for (const char* format : {"updatemissiontime", "times left today", "win {} games"})
        EXPECT_EQ(Placeholders(table.dictionary().at(format).front()), std::set<std::string>{"{0}"}) << format;
}

TEST(LocalizationAssetsTest, EveryKeyTheTemplatesAndTheCodeLookUpIsInTheTable) {
    const auto& table = Shipped();
    const TemplateTexts templates = ScanTemplates();
    std::set<std::string> used = templates.keys;
    // The sets overlap; merge leaves duplicates behind in the temporary, so a key used in several
    // places is reported once.
    used.merge(ScanCode());
    used.merge(RuntimeKeys());
    for (const std::string& key : used)
        EXPECT_TRUE(table.Has(key)) << "'" << key << "' is looked up but not in the table";
}

// No text of the interface is fixed in a template: each shows a key of the table.
TEST(LocalizationAssetsTest, EveryTemplateTextWithWordsIsLocalized) {
    // The range refers to a member of the returned temporary, which keeps the whole TemplateTexts
    // alive until the loop ends. Failures are not fatal, so one run lists all such texts.
    for (const std::string& text : ScanTemplates().unlocalized)
        ADD_FAILURE() << "a template text without a LocalizedText: " << text;
}

TEST(LocalizationAssetsTest, EveryCharacterOfEveryTextHasAGlyphInTheShippedFonts) {
    engine::Fonts::SetFolder(std::string(FH_BINARY_DIR) + "/assets/Fonts");
    // These two checks give the loop its meaning: the first shows that fonts were found, the
    // second that HasGlyph can answer no.
    ASSERT_TRUE(engine::Fonts::HasGlyph(U'A')) << "the fonts are copied into " << engine::Fonts::folder();
    ASSERT_FALSE(engine::Fonts::HasGlyph(U'\U000F0000')) << "a private-use character has no glyph";
    const auto& table = Shipped();
    std::set<std::u32string> reported;
    for (const auto& [key, texts] : table.dictionary()) {
        for (size_t i = 0; i < texts.size(); ++i) {
            for (char32_t cp : engine::Utf8::Decode(texts[i])) {
                // A line break is layout and needs no glyph.
                if (cp == U'\n') continue;
                for (bool bold : {false, true}) {
                    // The character is recorded only when its glyph is missing, and a repeat is
                    // skipped. One missing from both weights is therefore reported once, without
                    // "(bold)", at the first text that uses it.
                    if (engine::Fonts::HasGlyph(cp, bold) || !reported.insert(std::u32string(1, cp)).second) continue;
                    ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(cp) << " of '" << key << "' in "
                                  << table.languages()[i] << (bold ? " (bold)" : "") << " has no glyph";
                }
            }
        }
    }
}

}  // namespace
}  // namespace VantorGame
