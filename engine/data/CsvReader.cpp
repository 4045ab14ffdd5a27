#include "engine/data/CsvReader.h"

#include <spdlog/spdlog.h>

#include "engine/data/WarningBatch.h"

namespace engine {

namespace {

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

CsvReader::Table CsvReader::Parse(std::string_view text, std::string_view source) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    Table table;
    std::vector<std::string> cells;
    std::string cell;
    bool fieldStarted = false;  // the current field has begun (a quote after that is a plain character)
    int line = 1;               // current line of the text
    int rowLine = 1;            // line on which the current row began
    std::size_t i = 0;
    const std::size_t n = text.size();

    const auto endRow = [&]() {
        cells.push_back(std::move(cell));
        cell.clear();
        fieldStarted = false;
        const bool empty = cells.size() == 1 && IsBlank(cells[0]);
        if (!empty) {
            if (table.header.empty()) {
                for (const auto& c : cells) table.header.emplace_back(TrimBlanks(c));
            } else {
                table.rows.push_back({rowLine, std::move(cells)});
            }
        }
        cells.clear();
    };

    while (i < n) {
        const char c = text[i];
        if (c == '"' && !fieldStarted) {
            // A quoted field: runs to the quote that is not doubled.
            fieldStarted = true;
            const int openedOn = line;
            ++i;
            bool closed = false;
            while (i < n) {
                const char q = text[i];
                if (q == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        cell.push_back('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (q == '\r' && i + 1 < n && text[i + 1] == '\n') {
                    cell.push_back('\n');
                    i += 2;
                    ++line;
                    continue;
                }
                if (q == '\n' || q == '\r') ++line;
                cell.push_back(q);
                ++i;
            }
            if (!closed) {
                spdlog::warn("{} line {}: a quoted field is never closed; it takes the rest of the text", source,
                             openedOn);
            }
            continue;
        }
        if (c == ',') {
            cells.push_back(std::move(cell));
            cell.clear();
            fieldStarted = false;
            ++i;
            continue;
        }
        if (c == '\n' || c == '\r') {
            i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            endRow();
            ++line;
            rowLine = line;
            continue;
        }
        fieldStarted = true;
        cell.push_back(c);
        ++i;
    }
    if (fieldStarted || !cells.empty()) endRow();
    return table;
}

std::vector<int> CsvReader::Columns(const Table& table, const std::vector<std::string_view>& names,
                                    const Options& options) {
    std::vector<int> columns;
    columns.reserve(names.size());
    for (const std::string_view name : names) {
        int found = -1;
        for (std::size_t c = 0; c < table.header.size(); ++c) {
            if (table.header[c] == name) {
                found = static_cast<int>(c);
                break;
            }
        }
        if (found < 0 && options.strict) {
            spdlog::warn("{}: the header has no column '{}'; that field keeps its default", options.source, name);
        }
        columns.push_back(found);
    }
    return columns;
}

bool CsvReader::IsBlank(std::string_view cell) {
    for (const char c : cell) {
        if (c != ' ' && c != '\t') return false;
    }
    return true;
}

void CsvReader::WarnCell(std::string_view source, int line, std::string_view column, std::string_view cell,
                         const char* kind) {
    WarningBatch::Warn(fmt::format("{} {} {}", source, column, kind),
                       fmt::format("{} line {}, column '{}': '{}' is not {}; using the default", source, line, column,
                                   cell.substr(0, 80), kind));
}

}  // namespace engine
