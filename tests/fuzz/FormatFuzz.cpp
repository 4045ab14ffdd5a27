// Any format text with a few arguments of every kind: no crash, no exception, bounded output.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include <spdlog/spdlog.h>

#include "engine/data/Format.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const engine::FormatArg args[] = {
        42,
        -7,
        std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::uint64_t>::max(),
        3.14159,
        -0.0,
        1e300,
        5e-324,
        std::nan(""),
        0.1f,
        -std::numeric_limits<float>::infinity(),
        true,
        "text",
        std::string_view(),
    };
    constexpr std::size_t kArgs = sizeof args / sizeof args[0];
    const std::size_t count = data[0] % (kArgs + 1);
    const std::string_view format(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string out = engine::FormatList(format, std::span(args, count));
    // Each item writes at most a bounded amount beyond its own text.
    if (out.size() > 2000 + format.size() * 2000) __builtin_trap();
    return 0;
}
