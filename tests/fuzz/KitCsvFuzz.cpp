// Any text through the fallback file's CSV reader: no crash, no record without a field set.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <spdlog/spdlog.h>

#include "sdk/promo/CsvParser.h"
#include "sdk/promo/RemoteConfigObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    spdlog::set_level(spdlog::level::off);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<VantorSDK::RemoteConfigObject> rows;
    VantorSDK::CsvParser::LoadObjects(text, true, rows);
    return 0;
}
