/*
 * Builds the key-to-texts map from CSV and answers lookups in the current language. Load keeps the
 * usable language columns first, then gives each key one text per kept language, so a position in
 * languages_ is also a position in every entry's texts. currentColumn_ is such a position, and
 * both Load and SetCurrentLanguage work it out again from the language name.
 */
#include "engine/data/LocalizationTable.h"

#include <spdlog/spdlog.h>

#include "engine/data/CsvReader.h"
#include "engine/data/LocalizationText.h"

namespace engine {

namespace {

std::string TrimSpacesAndTabs(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return std::string(s.substr(b, e - b));
}

}  // namespace

void LocalizationTable::Load(std::string_view csv, std::string_view source) {
    source_ = std::string(source);
    languages_.clear();
    dictionary_.clear();
    // Emptied with the texts, so a key still absent after a reload is logged again. current_ is
    // not reset: a language chosen before Load stays chosen.
    missing_.clear();

    const CsvReader::Table table = CsvReader::Parse(csv, source);
    // Column of the header for each language kept; -1 for columns left out.
    std::vector<int> columnOf;
    // Column 0 holds the keys, so languages start at 1. A header "key,English,,French" gives
    // languages_ {English, French} and columnOf {1, 3}.
    for (size_t c = 1; c < table.header.size(); ++c) {
        const std::string& name = table.header[c];
        if (name.empty()) {
            spdlog::warn("{}: column {} has no language name and is left out", source_, c + 1);
            continue;
        }
        // ColumnOf searches the languages kept so far, so the first column of a name wins.
        if (ColumnOf(name) >= 0) {
            spdlog::warn("{}: a second column of the language '{}' is left out", source_, name);
            continue;
        }
        languages_.push_back(name);
        columnOf.push_back(static_cast<int>(c));
    }
    if (table.header.empty() && !table.rows.empty()) spdlog::error("{}: the table has no header line", source_);

    for (const CsvReader::Row& row : table.rows) {
        // Has and Get compare the key as given, without trimming or lowering it, so callers must
        // pass it in lower case.
        const std::string key =
            row.cells.empty() ? std::string() : LocalizationText::Lower(TrimSpacesAndTabs(row.cells[0]));
        if (key.empty()) {
            spdlog::warn("{}: line {} has no key and is left out", source_, row.line);
            continue;
        }
        if (dictionary_.count(key)) {
            spdlog::warn("{}: line {} repeats the key '{}' and is left out", source_, row.line, key);
            continue;
        }
        std::vector<std::string> texts;
        texts.reserve(columnOf.size());
        // A row shorter than the header gets empty texts, which Get replaces with the first
        // language's.
        for (int c : columnOf)
            texts.push_back(static_cast<size_t>(c) < row.cells.size() ? row.cells[static_cast<size_t>(c)]
                                                                      : std::string());
        dictionary_.emplace(key, std::move(texts));
    }

    if (current_.empty() && !languages_.empty()) current_ = languages_.front();
    const int column = ColumnOf(current_);
    // An unknown language reads column 0 while current_ keeps its name, so a later Load that has
    // the language picks it up.
    currentColumn_ = column < 0 ? 0 : column;
    spdlog::info("{}: {} keys in {} languages", source_, dictionary_.size(), languages_.size());
}

void LocalizationTable::SetCurrentLanguage(std::string name) {
    const int column = ColumnOf(name);
    if (column < 0 && !languages_.empty())
        spdlog::warn("{}: no texts in the language '{}'; the texts of '{}' are shown", source_, name,
                     languages_.front());
    current_ = std::move(name);
    currentColumn_ = column < 0 ? 0 : column;
}

bool LocalizationTable::Has(std::string_view key) const {
    return dictionary_.find(std::string(key)) != dictionary_.end();
}

std::string LocalizationTable::Get(std::string_view key) const {
    auto it = dictionary_.find(std::string(key));
    if (it == dictionary_.end()) {
        // insert reports true only for a key not yet in the set, which keeps a lookup made every
        // frame from flooding the log.
        if (missing_.insert(std::string(key)).second) spdlog::warn("{}: no key '{}'", source_, key);
        return {};
    }
    const std::vector<std::string>& texts = it->second;
    const size_t column = static_cast<size_t>(currentColumn_);
    if (column < texts.size() && !texts[column].empty()) return texts[column];
    return texts.empty() ? std::string() : texts.front();
}

int LocalizationTable::ColumnOf(std::string_view language) const {
    for (size_t i = 0; i < languages_.size(); ++i)
        if (languages_[i] == language) return static_cast<int>(i);
    return -1;
}

LocalizationTable& LocalizationTable::Main() {
    static LocalizationTable table;
    return table;
}

}  // namespace engine
