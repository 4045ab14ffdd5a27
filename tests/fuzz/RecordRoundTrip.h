// The check the record readers' fuzz targets share: what a record type reads from any text writes
// back to text that reads back to the same record.
#pragma once

#include <string_view>

#include "engine/data/JsonRecord.h"

namespace fuzz {

// Stops the program (a finding) when the record read from `text` does not survive a write and a read.
template <class Record>
void CheckRoundTrip(std::string_view text) {
    const auto record = engine::FromJson<Record>(text);
    if (!record) return;
    const auto again = engine::FromJson<Record>(engine::ToJson(*record));
    if (!again || !(*again == *record)) __builtin_trap();
}

}  // namespace fuzz
