/*
 * Hashes a run of bytes with OpenSSL's one-shot EVP digest and spells the 16 result bytes as 32
 * hex digits. The public overloads differ only in how the caller views its bytes, so equal bytes
 * give equal digests.
 */
#include "engine/net/Md5.h"

#include <openssl/evp.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

std::string Digest(const void* data, std::size_t size) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data, size, md, &length, EVP_md5(), nullptr) != 1 || length != 16) {
        spdlog::error("MD5: the digest could not be computed (libcrypto refused it)");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(32, '0');
    // The high half of a byte goes first: 0x3F becomes '3', then 'f'.
    for (unsigned int i = 0; i < 16; ++i) {
        out[2 * i] = kHex[md[i] >> 4];
        out[2 * i + 1] = kHex[md[i] & 0x0F];
    }
    return out;
}

}  // namespace

std::string Md5::Hex(std::string_view text) { return Digest(text.data(), text.size()); }
std::string Md5::Hex(std::span<const std::uint8_t> bytes) { return Digest(bytes.data(), bytes.size()); }
std::string Md5::Hex(std::span<const std::byte> bytes) { return Digest(bytes.data(), bytes.size()); }

}  // namespace engine
