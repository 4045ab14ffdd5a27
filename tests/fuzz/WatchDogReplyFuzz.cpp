// Any reply through the watchdog's reader: no crash; a reply that is no answer leaves the flags alone.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sdk/ads/WatchDog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool hit = true, teu = true;
    if (!VantorSDK::WatchDog::ParseReply(text, hit, teu) && !(hit && teu)) __builtin_trap();
    return 0;
}
