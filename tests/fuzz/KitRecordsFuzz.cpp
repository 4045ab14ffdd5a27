// Any stored text as each of the kit's stored records: no crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <spdlog/spdlog.h>

#include "sdk/ads/ConfigObject.h"
#include "sdk/ads/GDPRConfirm.h"
#include "sdk/ads/RateCtrlSaveDate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    spdlog::set_level(spdlog::level::off);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::FromJson<VantorSDK::RateCtrlSaveDate>(text);
    engine::FromJson<VantorSDK::GDPRConfirm>(text);
    engine::FromJson<VantorSDK::ConfigObject>(text);
    return 0;
}
