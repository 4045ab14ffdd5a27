// Any stored text under "GaDataSave" through the record reader: no crash, and what it read writes
// back to text that reads back to the same counters.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <spdlog/spdlog.h>

#include "sdk/bus/GADataSave.h"
#include "tests/fuzz/RecordRoundTrip.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::CheckRoundTrip<VantorGame::GADataSave>(text);
    return 0;
}
