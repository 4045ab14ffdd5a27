// The localization table: one row per key, one text per language, and the current language lookups read.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Stored as CSV: the header names the key column and then one column per language (the
// platform's language names, "English", "ChineseTraditional", ...); each further row holds a key
// and its texts (quoted when they hold commas or line breaks). Keys are kept lower case, as the
// game looks them up.
//
// A table never fails to load: an empty text gives an empty table; a row without a key, a second
// row of the same key and a second column of the same language are left out, each with a log line.
// The first language is the current one until another is set.
class LocalizationTable {
public:
    // Replaces the table's contents with the CSV text; source names it in log lines.
    void Load(std::string_view csv, std::string_view source = "Localization");

    // The language names, in column order.
    const std::vector<std::string>& languages() const { return languages_; }
    const std::string& currentLanguage() const { return current_; }
    // Any name is taken, also one the table has no column for (then texts come from the first
    // language, logged once).
    void SetCurrentLanguage(std::string name);
    // Key to its texts, one per language in the order of languages().
    const std::map<std::string, std::vector<std::string>>& dictionary() const { return dictionary_; }
    bool Has(std::string_view key) const;

    // The key's text in the current language; where that text is empty, the first language's.
    // The empty text for a key the table does not hold (logged once per key).
    std::string Get(std::string_view key) const;

    // The program's table.
    static LocalizationTable& Main();

private:
    int ColumnOf(std::string_view language) const;

    std::vector<std::string> languages_;
    std::string current_;
    int currentColumn_ = 0;
    std::map<std::string, std::vector<std::string>> dictionary_;
    std::string source_ = "Localization";
    mutable std::set<std::string, std::less<>> missing_;
};

}  // namespace engine
