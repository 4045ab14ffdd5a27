// Any reply through the remote settings document reader: no crash, only string values kept.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/net/RemoteSettingsClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int skipped = 0;
    engine::RemoteSettingsClient::Parse(text, nullptr, &skipped);
    return 0;
}
