#include "sdk/promo/CsvParser.h"

#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

namespace {
bool Space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
std::string_view Trim(std::string_view s) {
    while (!s.empty() && Space(s.front())) s.remove_prefix(1);
    while (!s.empty() && Space(s.back())) s.remove_suffix(1);
    return s;
}
bool Break(char c) { return c == ',' || c == '\r' || c == '\n'; }
}  // namespace

std::vector<std::string> CsvParser::EnumerateCsvLine(std::string_view line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        const char c = line[i];
        if (Break(c)) {
            // An empty field; a comma after it is consumed, a stray line break is stepped over.
            if (c == ',') out.emplace_back();
            ++i;
            continue;
        }
        if (c == '"') {
            // A quoted field: anything but a lone quote, with doubled quotes kept as they are.
            std::size_t j = i + 1;
            bool closed = false;
            while (j < n) {
                if (line[j] != '"') {
                    ++j;
                } else if (j + 1 < n && line[j + 1] == '"') {
                    j += 2;
                } else {
                    closed = true;
                    break;
                }
            }
            if (closed && j > i + 1) {
                out.emplace_back(line.substr(i + 1, j - i - 1));
                i = j + 1;
                if (i < n && line[i] == ',') ++i;
                continue;
            }
        }
        // An unquoted run (also a quote that opens no proper quoted field).
        std::size_t j = i;
        while (j < n && !Break(line[j])) ++j;
        out.emplace_back(line.substr(i, j - i));
        i = j;
        if (i < n && line[i] == ',') ++i;
    }
    return out;
}

std::map<std::string, int> CsvParser::ParseHeader(std::string_view line) {
    std::map<std::string, int> header;
    const auto names = EnumerateCsvLine(line);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = Trim(names[i]);
        if (!name.empty() && name.front() == '#') continue;
        header[RemoveSpaces(name)] = static_cast<int>(i);
    }
    return header;
}

std::vector<std::string> CsvParser::SplitRecords(std::string_view text) {
    std::vector<std::string> out;
    std::string current;
    bool quoted = false;
    bool fieldStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            current += c;
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    current += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            }
            continue;
        }
        if (c == '\n' || c == '\r') {
            out.push_back(std::move(current));
            current.clear();
            fieldStart = true;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            continue;
        }
        if (c == '"' && fieldStart) quoted = true;
        fieldStart = c == ',';
        current += c;
    }
    if (!current.empty()) out.push_back(std::move(current));
    return out;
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
