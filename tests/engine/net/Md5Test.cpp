#include "engine/net/Md5.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(Md5, StandardVectors) {
    struct Case {
        std::string text;
        const char* hex;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"\xC3\xA9t\xC3\xA9", "deaf6a1e9612a4d8c221e68ee23d58d2"},  // UTF-8 bytes as given
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(engine::Md5::Hex(c.text), c.hex);
    }
}

TEST(Md5, BytesMatchText) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 256000; ++i) bytes.push_back(static_cast<std::uint8_t>(i % 256));
    EXPECT_EQ(engine::Md5::Hex(bytes), "1da708a75e25110b1341d16814feb52d");
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(engine::Md5::Hex(text), engine::Md5::Hex(bytes));
}

}  // namespace
