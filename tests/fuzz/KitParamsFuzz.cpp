// Any remote value through the pair syntax and the log redaction: no crash, and every pair is in the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include <spdlog/spdlog.h>

#include "sdk/ads/AdConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    spdlog::set_level(spdlog::level::off);
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto& [key, value] : VantorSDK::AdConfig::ParserParams(text)) {
        if (text.find(key + "=" + value) == std::string::npos) __builtin_trap();
    }
    VantorSDK::AdConfig::Redacted("admob_ids", text);
    VantorSDK::AdConfig::Redacted("own_opts", text);
    return 0;
}
