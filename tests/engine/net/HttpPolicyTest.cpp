// The request policy: schemes, allowed hosts, plain http only to loopback or listed hosts, redaction.
#include <gtest/gtest.h>

#include "engine/net/HttpPolicy.h"

namespace engine {
namespace {

TEST(HttpPolicy, AllowsOnlyListedHostsOverTheRightScheme) {
    HttpPolicy p;
    p.allowedHosts = {"127.0.0.1", "cdn.example.org", "plain.example.org", "::1"};
    p.plainHttpHosts = {"plain.example.org"};
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8080/watch/cat.php?req=a", true},
        {"https://cdn.example.org/a.png", true},
        {"HTTPS://CDN.Example.org/a.png", true},
        {"http://cdn.example.org/a.png", false},  // needs https
        {"http://plain.example.org/x.csv", true},
        {"http://[::1]:9/x", true},
        {"https://evil.example.com/", false},
        {"https://cdn.example.org.evil.com/", false},
        {"https://user:pw@cdn.example.org/", false},
        {"ftp://cdn.example.org/a", false},
        {"file:///etc/passwd", false},
        {"cdn.example.org/a", false},
        {"https:///nohost", false},
        {"https://cdn.example.org:80x/", false},
        {"https://cdn.example.org/a b", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) EXPECT_EQ(p.Allows(url), allowed) << url;
}

TEST(HttpPolicy, RedactDropsUserInformationOnly) {
    EXPECT_EQ(HttpPolicy::Redact("https://bob:secret@host.org/p?q=1"), "https://host.org/p?q=1");
    EXPECT_EQ(HttpPolicy::Redact("https://host.org/a@b"), "https://host.org/a@b");
}

TEST(HttpPolicy, EscapeKeepsOnlyUnreservedAsciiCharacters) {
    EXPECT_EQ(HttpPolicy::Escape("com.a b&c=d"), "com.a%20b%26c%3Dd");
    EXPECT_EQ(HttpPolicy::Escape("Az09-._~"), "Az09-._~");
    EXPECT_EQ(HttpPolicy::Escape("\xC3\xA9/\x7F"), "%C3%A9%2F%7F");
    EXPECT_EQ(HttpPolicy::Escape(""), "");
}

}  // namespace
}  // namespace engine
