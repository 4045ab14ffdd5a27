// Plain records to and from JSON: members once declared, written in order, read leniently.
#pragma once

// Declare a record once, after the type and in its namespace:
//
//     struct CardData { int suit = 0; int rank = 1; bool flip = false; };
//     FH_JSON_RECORD(CardData, suit, rank, flip)
//
// ToJson writes one object, members in declaration order, no spaces: {"suit":2,"rank":13,"flip":true}.
// Enumerations are written as numbers; nested records, std::vector, std::map (string or integer
// keys, written as text) and std::optional (null when empty) are written the same way. A float is
// written as the shortest decimal text that reads back as the same float, and a whole value keeps
// its point ("1.0"), so any reader sees a floating number; NaN and infinities are written as null.
//
// FromJson never throws: unparsable text, or text whose top value is of the wrong kind, gives an
// empty optional and a log line. A missing member, or null, keeps the member's default; a member of
// the wrong kind (or an integer out of the member's range) keeps its default and logs a warning
// that names the member's path ("DataDaily.days[2].crown"). Integer members accept whole floating
// numbers (3.0); floating members accept integers.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/data/JsonRecordDetail.h"
#include "engine/data/JsonText.h"
#include "engine/data/WarningBatch.h"

namespace engine {

// The record (or vector, map, number, string) as a JSON value.
template <typename T>
Json ToJsonValue(const T& value) {
    return json_detail::ToValue(value);
}

// The record as compact JSON text (dump() defaults; invalid UTF-8 in strings is replaced, never thrown).
template <typename T>
std::string ToJson(const T& value) {
    return ToJsonValue(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Reads a JSON value into out, leniently as above; false when the top value is of the wrong kind.
template <typename T>
bool FromJsonValue(const Json& j, T& out) {
    WarningBatch repeats;  // a fault in every element of a long array is one line
    std::string path = json_detail::RootName<T>();
    return json_detail::FromValue(j, out, path);
}

// The record parsed from JSON text, or nothing (and a log line) when the text is not JSON of its kind.
template <typename T>
std::optional<T> FromJson(std::string_view text) {
    try {
        std::string why;
        const std::optional<Json> j = JsonText::Parse(text, &why);
        if (!j) {
            json_detail::LogUnreadable(json_detail::RootName<T>(), text, why);
            return std::nullopt;
        }
        T out{};
        if (!FromJsonValue(*j, out)) {
            json_detail::LogUnreadable(json_detail::RootName<T>(), text,
                                       std::string("its top value is not ") + json_detail::Expected<T>());
            return std::nullopt;
        }
        return out;
    } catch (const std::exception& e) {
        json_detail::LogUnreadable(json_detail::RootName<T>(), text, e.what());
        return std::nullopt;
    }
}

}  // namespace engine

// Declares Type's JSON members in order (at most 64). Use at namespace scope, in Type's namespace.
#define FH_JSON_RECORD(Type, ...)                                              \
    inline constexpr const char* FhJsonTypeName(const Type*) { return #Type; } \
    template <typename Record_, typename Visit_>                               \
    requires std::is_same_v<std::remove_const_t<Record_>, Type>                \
    void FhJsonVisit(Record_& record, Visit_&& visit) {                        \
        (void)record;                                                          \
        (void)visit;                                                           \
        FH_JSON_FOR_EACH(FH_JSON_VISIT_MEMBER, __VA_ARGS__)                    \
    }
