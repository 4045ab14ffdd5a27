/*
 * Logs the faults met while JSON is read and prepares floats for writing. A member or key fault
 * goes to WarningBatch under a kind built from its path and what is wrong, so repeats fold while a
 * batch is open. A text that cannot be read at all is logged at once as an error.
 */
#include "engine/data/JsonRecord.h"

#include <charconv>

#include <spdlog/spdlog.h>

#include "engine/data/WarningBatch.h"

namespace engine::json_detail {

namespace {

const char* KindName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        case Json::value_t::string: return "a string";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        default: return "something else";
    }
}

// The start of a text for a log line, cut at 80 bytes.
std::string_view Excerpt(std::string_view text) { return text.substr(0, 80); }

}  // namespace

namespace {

// The member's path without its indices, so the same fault in every element is one kind.
std::string KindOf(const std::string& path, const char* what) {
    // Everything between brackets is dropped and "[]" put in its place: a string found at
    // "DataDaily.days[2].crown" gives "DataDaily.days[].crown a string", the same for every index.
    std::string kind;
    bool inIndex = false;
    for (const char c : path) {
        if (c == '[') inIndex = true;
        if (!inIndex) kind += c;
        if (c == ']') inIndex = false, kind += "[]";
    }
    return kind + ' ' + what;
}

}  // namespace

void WarnMember(const std::string& path, const char* expected, const Json& got) {
    // Only a number shows its value, as an integer out of range cannot be told from its kind
    // alone.
    const bool number = got.is_number();
    WarningBatch::Warn(KindOf(path, KindName(got)),
                       fmt::format("JSON member {} is {}{}, expected {}; keeping its default", path, KindName(got),
                                   number ? " (" + got.dump() + ")" : std::string(), expected));
}

void WarnKey(const std::string& path, const std::string& key) {
    WarningBatch::Warn(
        KindOf(path, "key"),
        fmt::format("JSON member {} has the key '{}', which is not a number; entry skipped", path, Excerpt(key)));
}

void LogUnreadable(const char* type, std::string_view text, std::string_view reason) {
    spdlog::error("cannot read a {} from JSON ({}): '{}'{}", type, reason, Excerpt(text),
                  text.size() > 80 ? "..." : "");
}

double FloatToJson(float value) {
    if (!std::isfinite(value)) return std::numeric_limits<double>::quiet_NaN();
    char buf[64];
    // Widening 0.1f directly gives 0.10000000149011612. The shortest float text is "0.1", and
    // reading that as a double gives the value that prints as 0.1.
    const auto written = std::to_chars(buf, buf + sizeof buf, value);
    double d = value;
    std::from_chars(buf, written.ptr, d);
    return d;
}

}  // namespace engine::json_detail
