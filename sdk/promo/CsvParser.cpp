#include "sdk/promo/CsvParser.h"

#include <cctype>

#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

namespace {
bool Space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
std::string_view Trim(std::string_view s) {
    while (!s.empty() && Space(s.front())) s.remove_prefix(1);
    while (!s.empty() && Space(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

std::vector<std::string> CsvParser::EnumerateCsvLine(std::string_view line) {
    std::vector<std::string> out;
    for (auto& row : engine::CsvReader::Rows(line, kGrammar))
        for (auto& field : row.cells) out.push_back(std::move(field));
    return out;
}

std::map<std::string, int> CsvParser::ParseHeader(std::string_view line) { return ParseHeader(EnumerateCsvLine(line)); }

std::map<std::string, int> CsvParser::ParseHeader(const std::vector<std::string>& names) {
    std::map<std::string, int> header;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = Trim(names[i]);
        if (!name.empty() && name.front() == '#') continue;
        header[RemoveSpaces(name)] = static_cast<int>(i);
    }
    return header;
}

std::string CsvParser::RemoveSpaces(std::string_view text) {
    std::string out;
    for (char c : text)
        if (!Space(c)) out += c;
    return out;
}

bool CsvParser::CheckSize(std::string_view text) {
    if (text.size() <= kMaxBytes) return true;
    VantorUtils::LogWarning("CsvUtil: the text is larger than 1 MiB (" + std::to_string(text.size()) +
                            " bytes); it is refused");
    return false;
}

void CsvParser::LogShortRows(const ShortRows& rows) {
    if (rows.count == 0) return;
    std::string text = "CsvUtil: error parsing row " + std::to_string(rows.first) + ": not enough fields";
    if (rows.count > 1) text += " (" + std::to_string(rows.count) + " rows like it)";
    VantorUtils::LogWarning(text);
}

bool CsvParser::SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace VantorSDK
