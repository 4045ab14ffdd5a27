// The one set of rules every HTTP request follows: schemes, hosts, time-outs and body size caps.
#pragma once

// A request may go to http or https only, to a host on the allowed list (a redirect is checked
// again, hop by hop). Plain http is allowed to loopback hosts (127.0.0.1, ::1, localhost) and to
// hosts listed in plainHttpHosts; any other host needs https. Certificates are always checked,
// cookies are never kept. Addresses are logged without their user information.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class HttpPolicy {
public:
    // What a body is for; each kind has its own size cap, counted as the body arrives.
    enum class BodyKind { Text, File };

    std::vector<std::string> allowedHosts;    // lower-case host names or addresses
    std::vector<std::string> plainHttpHosts;  // hosts that may be reached without TLS
    double connectTimeoutSeconds = 10;
    double totalTimeoutSeconds = 30;
    std::size_t maxTextBytes = 1 << 20;  // 1 MiB
    std::size_t maxFileBytes = 8 << 20;  // 8 MiB
    int maxRedirects = 3;

    std::size_t MaxBytes(BodyKind kind) const { return kind == BodyKind::Text ? maxTextBytes : maxFileBytes; }

    // True when the address may be requested; otherwise false with why set to a short reason.
    bool Allows(std::string_view url, std::string* why = nullptr) const;

    // The parts of an address this policy looks at; false when it is not an absolute http(s) address.
    struct Parts {
        std::string scheme;  // lower case
        std::string host;    // lower case, without brackets
        bool hasUserInfo = false;
    };
    static bool Split(std::string_view url, Parts& out);
    static bool IsLoopback(std::string_view host);
    // The address with any user name and password removed, for log lines.
    static std::string Redact(std::string_view url);
    // Percent-encodes a query value.
    static std::string Escape(std::string_view text);
};

}  // namespace engine
