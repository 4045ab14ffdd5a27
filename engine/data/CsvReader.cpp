/*
 * Splits CSV text into rows of cells, takes the first kept row as the header and finds columns by
 * name. Parse() builds on Rows(), a single pass over the bytes that follows one of two quoting
 * grammars, chosen by options.literalQuotes. Each row keeps its starting line and byte range, so
 * that later messages can point at the source. Columns() then maps wanted names to cell indexes,
 * and WarnCell() reports a cell that could not be read as its kind.
 */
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
    return Parse(text, Options{.source = source});
}

CsvReader::Table CsvReader::Parse(std::string_view text, const Options& options) {
    Table table;
    table.rows = Rows(text, options);
    if (table.rows.empty()) return table;
    // Only header names are trimmed, because Columns() compares them exactly; data cells keep
    // their blanks.
    for (const auto& c : table.rows.front().cells) table.header.emplace_back(TrimBlanks(c));
    table.rows.erase(table.rows.begin());
    return table;
}

std::vector<CsvReader::Row> CsvReader::Rows(std::string_view text, const Options& options) {
    const bool literal = options.literalQuotes;
    std::size_t i = 0;
    // Skips a UTF-8 byte order mark, which would otherwise become part of the first column's name.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") i = 3;

    std::vector<Row> rows;
    std::vector<std::string> cells;
    std::string cell;
    bool fieldStarted = false;  // the current field has begun (a quote after that is a plain character)
    bool afterComma = false;    // the last thing read was a comma that ended a field
    int line = 1;               // current line of the text
    int rowLine = 1;            // line on which the current row began
    std::size_t rowBegin = i;   // where the current row began
    const std::size_t n = text.size();

    const auto endField = [&]() {
        cells.push_back(std::move(cell));
        cell.clear();
        fieldStarted = false;
    };
    const auto endRow = [&](std::size_t rowEnd) {
        // The literal grammar makes no empty field after a final comma, and skips only rows
        // without any character.
        if (!literal || fieldStarted || !afterComma) endField();
        // In the default grammar a line of blanks is dropped, but a lone comma makes two cells and
        // is kept.
        const bool empty = literal ? rowEnd == rowBegin : cells.size() == 1 && IsBlank(cells[0]);
        // The row carries the line it began on, since quoted line breaks may have moved the
        // current line further down.
        if (!empty) rows.push_back({rowLine, std::move(cells), rowBegin, rowEnd});
        cells.clear();
        cell.clear();
        fieldStarted = false;
        afterComma = false;
    };
    // Where the quoted field opened at `open` closes: the next quote that is not doubled, or n.
    const auto closingQuote = [&](std::size_t open) {
        // Doubled quotes are stepped over in pairs: in "a""b" opened at 0, the pair at 2 and 3 is
        // passed and 5 is returned.
        std::size_t j = open + 1;
        while (j < n && (text[j] != '"' || (j + 1 < n && text[j + 1] == '"'))) j += text[j] == '"' ? 2 : 1;
        return j;
    };

    while (i < n) {
        const char c = text[i];
        if (c == '"' && !fieldStarted && literal) {
            const std::size_t close = closingQuote(i);
            if (close < n && close > i + 1) {
                // The inside as written, then the field ends whatever follows.
                const std::string_view inside = text.substr(i + 1, close - i - 1);
                // Keeps the line count right across the skipped text; a CR LF pair counts once, at
                // its LF.
                for (std::size_t k = 0; k < inside.size(); ++k)
                    if (inside[k] == '\n' || (inside[k] == '\r' && (k + 1 == inside.size() || inside[k + 1] != '\n')))
                        ++line;
                cell.assign(inside);
                fieldStarted = true;
                i = close + 1;
                // Text right after the closing quote starts a new field, so "a"b gives the cells a
                // and b here, but the single cell ab in the default grammar.
                if (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    endField();
                    afterComma = false;
                }
                continue;
            }
            // An empty or unclosed quoted field: its quote is a plain character.
        } else if (c == '"' && !fieldStarted) {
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
                // A quoted CR LF is stored as a single LF in this grammar, while the literal one
                // keeps both characters.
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
                spdlog::warn("{} line {}: a quoted field is never closed; it takes the rest of the text",
                             options.source, openedOn);
            }
            // The field stays open after its closing quote, so what follows is appended until a
            // comma or line break ends it.
            continue;
        }
        if (c == ',') {
            endField();
            // Lets endRow() tell a final comma apart: "a," at the end of a row gives one cell in
            // the literal grammar and two in the default.
            afterComma = true;
            ++i;
            continue;
        }
        if (c == '\n' || c == '\r') {
            // Taken before i moves past the line break, so the row's byte range leaves the break
            // out.
            const std::size_t rowEnd = i;
            i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            endRow(rowEnd);
            ++line;
            rowLine = line;
            rowBegin = i;
            continue;
        }
        fieldStarted = true;
        afterComma = false;
        cell.push_back(c);
        ++i;
    }
    // Closes a last row that has no line break; text ending in a line break adds no extra row.
    if (fieldStarted || !cells.empty()) endRow(n);
    return rows;
}

std::vector<int> CsvReader::Columns(const Table& table, const std::vector<std::string_view>& names,
                                    const Options& options) {
    std::vector<int> columns;
    columns.reserve(names.size());
    for (const std::string_view name : names) {
        // -1 marks a missing column, so the result stays parallel to names; with duplicate headers
        // the leftmost wins.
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
    // The first text leaves out line and cell, so bad cells of one column and kind share it; the
    // second quotes at most 80 bytes of the cell.
    WarningBatch::Warn(fmt::format("{} {} {}", source, column, kind),
                       fmt::format("{} line {}, column '{}': '{}' is not {}; using the default", source, line, column,
                                   cell.substr(0, 80), kind));
}

}  // namespace engine
