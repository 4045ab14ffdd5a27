// Any text through the CSV reader and onto records: no crash, and every row maps to a record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <spdlog/spdlog.h>

#include "engine/data/CsvReader.h"

namespace {

enum class Kind { A, B };

// One field for each kind of value the mapping has to convert, each with a default so that a
// record is complete even when its cells are not usable.
struct Row {
    int id = 0;
    std::string name;
    float reward = 0;
    double weight = 0;
    bool flag = false;
    long long big = 0;
    Kind kind = Kind::A;
};

// The mapping is built on the first call and shared by all later inputs, so a run does not pay for
// it each time.
const engine::CsvFields<Row>& Fields() {
    static const engine::CsvFields<Row> fields = [] {
        engine::CsvFields<Row> f;
        f.Add("id", &Row::id).Add("name", &Row::name).Add("reward", &Row::reward).Add("weight", &Row::weight);
        f.Add("flag", &Row::flag).Add("big", &Row::big).Add("kind", &Row::kind);
        return f;
    }();
    return fields;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto table = engine::CsvReader::Parse(text);
    const auto rows = engine::CsvReader::Read<Row>(text, Fields(), {.strict = true, .source = "fuzz"});
    // Both calls read the same text, so their row counts must agree: a cell that does not convert
    // may not drop its row, even in strict mode.
    if (rows.size() != table.rows.size()) __builtin_trap();
    for (const auto& row : table.rows) {
        if (row.line < 2 || row.cells.empty()) __builtin_trap();
    }
    return 0;
}
