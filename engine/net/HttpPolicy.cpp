/*
 * Decides whether an address may be requested and prepares address text for queries and logs.
 * Allows runs Split first, which cuts the address into a lower-case scheme and host, then compares
 * those with the policy's lists and stops at the first rule that fails. Redact searches the
 * address by itself, so it also works on text that Split refuses.
 */
#include "engine/net/HttpPolicy.h"

#include <algorithm>
#include <cctype>

#include <curl/curl.h>

namespace engine {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Lowers the list entry only, so host must come in lower case, as Split leaves it. Names match
// whole: an entry "host" does not cover "sub.host".
bool Listed(const std::vector<std::string>& list, const std::string& host) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& h) { return Lower(h) == host; });
}

}  // namespace

bool HttpPolicy::Split(std::string_view url, Parts& out) {
    out = Parts{};
    const size_t colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0) return false;
    out.scheme = Lower(url.substr(0, colon));
    if (out.scheme != "http" && out.scheme != "https") return false;
    std::string_view rest = url.substr(colon + 3);
    const size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    // The last '@' ends the user information, so the authority "a@b@host" yields "host" with the
    // flag set, and Allows then refuses it.
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) {
        out.hasUserInfo = true;
        authority = authority.substr(at + 1);
    }
    std::string_view host = authority;
    // Brackets hold an IPv6 address, whose colons must not be taken for a port: in "[::1]:8080"
    // the bracket closes at index 4, which leaves "::1".
    if (!host.empty() && host.front() == '[') {
        const size_t close = host.find(']');
        if (close == std::string_view::npos) return false;
        const std::string_view after = host.substr(close + 1);
        if (!after.empty() && after.front() != ':') return false;
        host = host.substr(1, close - 1);
    } else if (const size_t port = host.find(':'); port != std::string_view::npos) {
        const std::string_view digits = host.substr(port + 1);
        // A second colon fails here, as "80:90" is not all digits; an empty port passes.
        if (!std::all_of(digits.begin(), digits.end(),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            return false;
        host = host.substr(0, port);
    }
    if (host.empty()) return false;
    for (char c : host)
        if (std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c)) || c == '\\' ||
            c == '%')
            return false;
    // Covers user information, path and query but stops at the fragment, which is not sent to the
    // server. Without a '#', find gives npos and min falls back to the full size.
    for (char c : rest.substr(0, std::min(rest.size(), rest.find('#'))))
        if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ') return false;
    out.host = Lower(host);
    return true;
}

bool HttpPolicy::IsLoopback(std::string_view host) {
    const std::string h = Lower(host);
    return h == "127.0.0.1" || h == "::1" || h == "localhost";
}

bool HttpPolicy::Allows(std::string_view url, std::string* why) const {
    auto refuse = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    Parts parts;
    if (!Split(url, parts)) return refuse("not an http or https address");
    if (parts.hasUserInfo) return refuse("user information in the address");
    if (!Listed(allowedHosts, parts.host)) return refuse("host not allowed");
    // Being in plainHttpHosts is not enough alone: the host, loopback included, has already had to
    // pass allowedHosts.
    if (parts.scheme == "http" && !IsLoopback(parts.host) && !Listed(plainHttpHosts, parts.host))
        return refuse("plain http to a host that needs https");
    return true;
}

std::string HttpPolicy::Redact(std::string_view url) {
    const size_t colon = url.find("://");
    if (colon == std::string_view::npos) return std::string(url);
    const size_t start = colon + 3;
    const size_t end = url.find_first_of("/?#", start);
    const std::string_view authority = url.substr(start, end == std::string_view::npos ? url.npos : end - start);
    // Searching only the authority keeps an '@' in the path: "u:p@host/a@b" after the scheme
    // becomes "host/a@b".
    const size_t at = authority.rfind('@');
    if (at == std::string_view::npos) return std::string(url);
    std::string out(url.substr(0, start));
    out += authority.substr(at + 1);
    if (end != std::string_view::npos) out += url.substr(end);
    return out;
}

std::string HttpPolicy::Escape(std::string_view text) {
    // libcurl keeps exactly the unreserved characters (ASCII letters, digits, "-._~") whatever the
    // locale; the handle argument has been unused since 7.82. A length of 0 would make it measure
    // the text up to a NUL byte, which a string_view need not have.
    if (text.empty()) return {};
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped) return {};
    std::string out(escaped);
    curl_free(escaped);
    return out;
}

}  // namespace engine
