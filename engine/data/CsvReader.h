// Reads CSV text whose first line names the fields, and maps each further line onto a record.
#pragma once

// Text: fields are separated by commas and lines by LF, CRLF or CR; a leading UTF-8 BOM is skipped;
// a field in double quotes may hold commas, doubled quotes ("") and line breaks (a CRLF inside
// quotes is read as LF); text after a closing quote is kept; a quote that never closes takes the
// rest of the text (logged). Empty lines are skipped, so trailing empty lines do not make rows.
// Header names are trimmed of blanks; cells are kept as they are.
//
// Mapping: each field of the CsvFields table takes the cell of the column with its name; a row
// shorter than the header leaves the missing fields at their defaults. An empty cell leaves a
// number or boolean at its default quietly; a cell that does not parse leaves its default and logs
// a warning naming the line and the column. Columns that no field names are ignored; in strict
// mode each field missing from the header is logged.

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/CsvFields.h"
#include "engine/data/WarningBatch.h"

namespace engine {

struct CsvOptions {
    bool strict = false;
    std::string_view source = "CSV";  // names the table in log lines, e.g. "Levels/missions"
    // The grammar of files written for plain line splitters: a quoted field's inside is kept as
    // written (a doubled quote stays two characters, a CRLF stays CRLF); a quote that opens no
    // closed field of at least one character is a plain character; text after a closing quote is
    // a field of its own; a comma at the end of a line makes no empty field; only lines without
    // any character are skipped.
    bool literalQuotes = false;
};

class CsvReader {
public:
    struct Row {
        int line = 0;  // line of the text on which the row starts (the header is line 1)
        std::vector<std::string> cells;
        std::size_t begin = 0, end = 0;  // the row's bytes in the text, its line break left out
    };
    struct Table {
        std::vector<std::string> header;
        std::vector<Row> rows;
    };
    using Options = CsvOptions;

    // Splits the text into its header and rows. Never fails.
    static Table Parse(std::string_view text, std::string_view source = "CSV");
    static Table Parse(std::string_view text, const Options& options);
    // Every row, the header line included as it is written.
    static std::vector<Row> Rows(std::string_view text, const Options& options = {});

    // One record per row, each field from its column.
    template <typename T>
    static std::vector<T> Read(std::string_view text, const CsvFields<T>& fields, const Options& options = {}) {
        WarningBatch repeats;  // one bad column in every row is one line
        const Table table = Parse(text, options);
        const std::vector<int> columns = Columns(table, Names(fields), options);
        std::vector<T> records;
        records.reserve(table.rows.size());
        for (const Row& row : table.rows) {
            T record{};
            for (std::size_t f = 0; f < columns.size(); ++f) {
                const int c = columns[f];
                if (c < 0 || static_cast<std::size_t>(c) >= row.cells.size()) continue;
                const auto& field = fields.Fields()[f];
                const std::string& cell = row.cells[static_cast<std::size_t>(c)];
                if (!field.isText && IsBlank(cell)) continue;
                if (!field.set(record, cell)) WarnCell(options.source, row.line, field.name, cell, field.kind);
            }
            records.push_back(std::move(record));
        }
        return records;
    }

private:
    template <typename T>
    static std::vector<std::string_view> Names(const CsvFields<T>& fields) {
        std::vector<std::string_view> names;
        for (const auto& f : fields.Fields()) names.push_back(f.name);
        return names;
    }
    // For each name, its column in the header or -1 (logged in strict mode).
    static std::vector<int> Columns(const Table& table, const std::vector<std::string_view>& names,
                                    const Options& options);
    static bool IsBlank(std::string_view cell);
    static void WarnCell(std::string_view source, int line, std::string_view column, std::string_view cell,
                         const char* kind);
};

}  // namespace engine
