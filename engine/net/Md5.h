// MD5 digests of bytes or text, as 32 lower-case hexadecimal digits (names cache files by address).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Md5 {
public:
    // The digest of the text's bytes (UTF-8 as given). Empty string if the digest cannot be made (logged).
    static std::string Hex(std::string_view text);
    static std::string Hex(std::span<const std::uint8_t> bytes);
    static std::string Hex(std::span<const std::byte> bytes);
};

}  // namespace engine
