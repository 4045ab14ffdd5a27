// Any pair of texts as the shipped and the overriding services files: no crash, sane time-outs.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <spdlog/spdlog.h>

#include "engine/platform/ServicesConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    spdlog::set_level(spdlog::level::off);
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const size_t cut = all.find('\0');
    const std::string_view shipped = all.substr(0, cut);
    const std::string_view override = cut == std::string_view::npos ? std::string_view() : all.substr(cut + 1);
    const auto s = engine::ServicesConfig::Parse(shipped, override);
    if (!(s.requestTimeoutSeconds > 0 && s.requestTimeoutSeconds <= 600)) __builtin_trap();
    engine::ServicesConfig::Policy(s).Allows("https://127.0.0.1/");
    return 0;
}
