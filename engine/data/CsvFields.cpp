/*
 * Converts the text of one table cell to a number or a boolean. The numeric overloads share
 * ParseNumber, and the output is written just on success, so a failed cell leaves the caller's
 * value as it was.
 */
#include "engine/data/CsvFields.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

template <typename N>
bool ParseNumber(std::string_view cell, N& out) {
    std::string_view s = Trim(cell);
    // from_chars does not accept a leading '+', so it is taken off here. A second sign must be
    // refused, or "+-5" would read as -5.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (s.empty() || s.front() == '+' || s.front() == '-') return false;
    }
    N v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole cell has to be used up: "12px" fails, as does "3.5" for an integer. A value out of
    // range fails through ec.
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    if constexpr (std::is_floating_point_v<N>) {
        // from_chars also reads "inf" and "nan", which are refused here.
        if (!std::isfinite(v)) return false;
    }
    out = v;
    return true;
}

}  // namespace

bool ParseCsvCell(std::string_view cell, int& out) { return ParseNumber(cell, out); }
bool ParseCsvCell(std::string_view cell, long long& out) { return ParseNumber(cell, out); }
bool ParseCsvCell(std::string_view cell, float& out) { return ParseNumber(cell, out); }
bool ParseCsvCell(std::string_view cell, double& out) { return ParseNumber(cell, out); }

bool ParseCsvCell(std::string_view cell, bool& out) {
    const std::string_view s = Trim(cell);
    // Folds ASCII letters of the cell alone, so the word passed in must be lower case.
    const auto equalsNoCase = [s](std::string_view word) {
        if (s.size() != word.size()) return false;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const char c = (s[i] >= 'A' && s[i] <= 'Z') ? static_cast<char>(s[i] - 'A' + 'a') : s[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (s == "1" || equalsNoCase("true")) {
        out = true;
        return true;
    }
    if (s == "0" || equalsNoCase("false")) {
        out = false;
        return true;
    }
    return false;
}

}  // namespace engine
