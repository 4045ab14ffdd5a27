// Reads a CSV text with a header line into records whose text members are named by the header.
#pragma once

// Grammar: the engine's CSV reader with its literal quotes (see CsvOptions): a field in double
// quotes may hold commas and line breaks (such a row spans several lines of the text and is read
// as one record), and a pair of double quotes inside it is kept as two characters; spaces around a
// field belong to it; a comma at the end of a line makes no trailing empty field. The first row is
// the header; a column name is trimmed, its inner whitespace removed, and matched to a member
// without regard to case; a name starting with "#" marks a column that is ignored (it still
// counts). A text larger than kMaxBytes is refused whole (logged). A record is kept when at least
// one of its members was set; in strict mode short rows are logged once for the whole text, with
// the first one's row number and their count (never a row's content, which may hold identifiers).
//
// T provides static Fields(): pairs of a member name and a pointer to a std::string member.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/CsvReader.h"

namespace VantorSDK {

class CsvParser {
public:
    static constexpr std::size_t kMaxBytes = 1 << 20;
    static constexpr engine::CsvOptions kGrammar{.literalQuotes = true};

    // The fields of one record, in order.
    static std::vector<std::string> EnumerateCsvLine(std::string_view line);
    // Column name (spaces removed) to column number.
    static std::map<std::string, int> ParseHeader(std::string_view line);
    static std::map<std::string, int> ParseHeader(const std::vector<std::string>& names);
    static std::string RemoveSpaces(std::string_view text);

    // False (logged) when the text is too large; records otherwise.
    template <class T>
    static bool LoadObjects(std::string_view text, bool strict, std::vector<T>& out) {
        out.clear();
        if (!CheckSize(text)) return false;
        const std::vector<engine::CsvReader::Row> rows = engine::CsvReader::Rows(text, kGrammar);
        if (rows.empty()) return true;
        const std::map<std::string, int> header = ParseHeader(rows.front().cells);
        ShortRows shortRows;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            T target{};
            bool isShort = false;
            if (ParseValuesToObject(rows[i].cells, header, target, strict ? &isShort : nullptr))
                out.push_back(std::move(target));
            if (isShort && shortRows.count++ == 0) shortRows.first = i + 1;
        }
        LogShortRows(shortRows);
        return true;
    }

    // Sets the members the row has; *isShort tells whether it lacked a column of the header.
    template <class T>
    static bool ParseLineToObject(const std::string& line, const std::map<std::string, int>& header, T& target,
                                  bool* isShort = nullptr) {
        return ParseValuesToObject(EnumerateCsvLine(line), header, target, isShort);
    }

    // The record's fields from a row already split.
    template <class T>
    static bool ParseValuesToObject(const std::vector<std::string>& values, const std::map<std::string, int>& header,
                                    T& target, bool* isShort = nullptr) {
        bool any = false;
        for (const auto& [name, column] : header) {
            if (column < static_cast<int>(values.size()))
                any = SetField(name, values[static_cast<std::size_t>(column)], target) || any;
            else if (isShort)
                *isShort = true;
        }
        return any;
    }

    template <class T>
    static bool SetField(std::string_view name, const std::string& value, T& target) {
        for (const auto& [member, pointer] : T::Fields())
            if (SameName(name, member)) {
                target.*pointer = value;
                return true;
            }
        return false;
    }

private:
    static bool CheckSize(std::string_view text);
    struct ShortRows {
        std::size_t count = 0;
        std::size_t first = 0;  // its record number, the header being 1
    };
    static void LogShortRows(const ShortRows& rows);
    static bool SameName(std::string_view a, std::string_view b);
};

}  // namespace VantorSDK
