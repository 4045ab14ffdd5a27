// The templates behind JsonRecord.h: writing and lenient reading of each kind of member.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

namespace json_detail {

void WarnMember(const std::string& path, const char* expected, const Json& got);
void WarnKey(const std::string& path, const std::string& key);
void LogUnreadable(const char* type, std::string_view text, std::string_view reason);
// The double whose shortest text is the float's shortest text (0.1f is written 0.1, not 0.10000000149).
double FloatToJson(float value);

template <typename T>
struct IsVector : std::false_type {};
template <typename E, typename A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <typename K, typename V, typename H, typename E, typename A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Satisfied when argument-dependent lookup on the pointer finds the FhJsonTypeName that
// FH_JSON_RECORD generates, which is why the macro must stand in the type's own namespace. The
// null pointer just selects the overload.
template <typename T>
concept Record = requires {
    FhJsonTypeName(static_cast<const T*>(nullptr));
};

template <typename T>
constexpr const char* RootName() {
    if constexpr (Record<T>)
        return FhJsonTypeName(static_cast<const T*>(nullptr));
    else
        return "value";
}

// Wording for log lines. bool is tested before the integers because it is an integral type too;
// enumerations and optionals recurse to the type they wrap.
template <typename T>
constexpr const char* Expected() {
    if constexpr (std::is_same_v<T, bool>)
        return "a boolean";
    else if constexpr (std::is_enum_v<T>)
        return Expected<std::underlying_type_t<T>>();
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        if constexpr (sizeof(T) == 1)
            return "an 8-bit integer";
        else if constexpr (sizeof(T) == 2)
            return "a 16-bit integer";
        else if constexpr (sizeof(T) == 4)
            return "a 32-bit integer";
        else
            return "a 64-bit integer";
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (sizeof(T) == 1)
            return "an unsigned 8-bit integer";
        else if constexpr (sizeof(T) == 2)
            return "an unsigned 16-bit integer";
        else if constexpr (sizeof(T) == 4)
            return "an unsigned 32-bit integer";
        else
            return "an unsigned 64-bit integer";
    } else if constexpr (std::is_same_v<T, float>)
        return "a number within float range";
    else if constexpr (std::is_floating_point_v<T>)
        return "a number";
    else if constexpr (std::is_same_v<T, std::string>)
        return "a string";
    else if constexpr (IsVector<T>::value)
        return "an array";
    else if constexpr (IsOptional<T>::value)
        return Expected<typename T::value_type>();
    else
        return "an object";
}

template <typename K>
std::string KeyText(const K& key) {
    if constexpr (std::is_integral_v<K>)
        return std::to_string(key);
    else
        return std::string(key);
}

template <typename K>
bool KeyFromText(const std::string& text, K& key) {
    if constexpr (std::is_integral_v<K>) {
        long long v = 0;
        std::size_t used = 0;
        try {
            v = std::stoll(text, &used);
        } catch (...) {
            return false;
        }
        // stoll stops at the first character it cannot use, so "12ab" gives 12 with used at 2 of 4
        // and is refused. A key outside K, such as 300 for an 8-bit one, is refused rather than
        // wrapped.
        if (used != text.size() || !std::in_range<K>(v)) return false;
        key = static_cast<K>(v);
        return true;
    } else {
        key = text;
        return true;
    }
}

// The first matching branch wins, so order matters: bool and float must come before the general
// arithmetic branch, or a float would be widened directly and written with its extra digits.
template <typename T>
Json ToValue(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(v);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_same_v<T, float>) {
        return Json(FloatToJson(v));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Json(v);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return Json(std::string(std::string_view(v)));
    } else if constexpr (IsOptional<T>::value) {
        return v ? ToValue(*v) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json a = Json::array();
        // The element type is given explicitly because iterating a std::vector<bool> yields proxy
        // objects, which would otherwise be deduced as T and match no branch.
        for (const auto& e : v) a.push_back(ToValue<typename T::value_type>(e));
        return a;
    } else if constexpr (IsMap<T>::value) {
        Json o = Json::object();
        for (const auto& [k, e] : v) o[KeyText(k)] = ToValue(e);
        return o;
    } else if constexpr (Record<T>) {
        Json o = Json::object();
        FhJsonVisit(v, [&o](const char* name, const auto& member) { o[name] = ToValue(member); });
        return o;
    } else {
        static_assert(sizeof(T) == 0, "not a JSON value: declare the record with FH_JSON_RECORD in its namespace");
    }
}

// Reads j into out. False (out untouched) when j's kind does not fit T; members inside are lenient.
template <typename T>
bool FromValue(const Json& j, T& out, std::string& path);

// Null leaves the default in place, except for an optional, where null is a value of its own. The
// warning is raised at the innermost member that fails: containers and records return true once
// their own kind fits, so one bad element does not also reject its parents.
template <typename T>
void ReadMember(const Json& j, T& out, std::string& path) {
    if (j.is_null() && !IsOptional<T>::value) return;
    if (!FromValue(j, out, path)) WarnMember(path, Expected<T>(), j);
}

// path is one buffer shared by the whole recursion. Whoever appends to it cuts it back to its
// earlier length before going on, otherwise later warnings would name the wrong member.
template <typename T>
bool FromValue(const Json& j, T& out, std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        // Must come before the is_number_integer test, which is also true for unsigned values: one
        // above the int64 maximum would be misread there.
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (!std::in_range<T>(v)) return false;
            out = static_cast<T>(v);
            return true;
        }
        if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            if (!std::in_range<T>(v)) return false;
            out = static_cast<T>(v);
            return true;
        }
        if (j.is_number_float()) {
            const double d = j.get<double>();
            // Whole and inside T; the bounds are exact powers of two, so the casts are safe.
            if (!std::isfinite(d) || d != std::trunc(d)) return false;
            // The upper bound is built as max / 2 + 1, doubled: for an 8-bit signed T that is 64 *
            // 2 = 128, so 127.0 passes and 128.0 fails. Converting the int64 maximum directly
            // would round it up to 2^63, and a "greater than" test would then let 2^63 through to
            // an overflowing cast.
            if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
                d >= 2.0 * static_cast<double>(std::numeric_limits<T>::max() / 2 + 1))
                return false;
            out = static_cast<T>(d);
            return true;
        }
        return false;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!FromValue(j, raw, path)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return false;
        const double d = j.get<double>();
        // For a float member 1e39 exceeds the maximum of about 3.4e38 and is refused, since
        // narrowing it would be undefined. Non-finite values skip the range test and are passed
        // on.
        if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return false;
        out = j.get_ref<const std::string&>();
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        // Read into a fresh value first, so that a failure leaves the optional as it was.
        typename T::value_type v{};
        if (!FromValue(j, v, path)) return false;
        out = std::move(v);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return false;
        // The array replaces the default contents as a whole. An element that fails still takes
        // its place with its own default, so indices are kept: [1,"x",3] read into a vector of int
        // gives 1, 0, 3 and a warning for [1].
        T result;
        result.reserve(j.size());
        const std::size_t base = path.size();
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type e{};
            path += '[';
            path += std::to_string(i);
            path += ']';
            ReadMember(j[i], e, path);
            path.resize(base);
            result.push_back(std::move(e));
        }
        out = std::move(result);
        return true;
    } else if constexpr (IsMap<T>::value) {
        if (!j.is_object()) return false;
        T result;
        const std::size_t base = path.size();
        for (const auto& [k, v] : j.items()) {
            typename T::key_type key{};
            if (!KeyFromText(k, key)) {
                WarnKey(path, k);
                continue;
            }
            typename T::mapped_type e{};
            path += '.';
            path += k;
            ReadMember(v, e, path);
            path.resize(base);
            // Different texts can give the same integer key ("1" and "01"); the later entry then
            // wins. An entry with an unfit value stays in the map with a default value, unlike one
            // with a bad key.
            result[std::move(key)] = std::move(e);
        }
        out = std::move(result);
        return true;
    } else if constexpr (Record<T>) {
        if (!j.is_object()) return false;
        const std::size_t base = path.size();
        // The declared members drive the lookup, so the order of keys in the JSON does not matter
        // and unknown keys are ignored without a log line. Members are read straight into out,
        // which is how those missing or unfit keep the defaults already there.
        FhJsonVisit(out, [&](const char* name, auto& member) {
            const auto it = j.find(name);
            if (it == j.end()) return;
            path += '.';
            path += name;
            ReadMember(*it, member, path);
            path.resize(base);
        });
        return true;
    } else {
        static_assert(sizeof(T) == 0, "not a JSON value: declare the record with FH_JSON_RECORD in its namespace");
    }
}

}  // namespace json_detail

}  // namespace engine

// Kept apart so that FH_JSON_FOR_EACH_AGAIN is not yet followed by a parenthesis when it is first
// scanned. It becomes a call on the next pass, which gets round the rule that a macro does not
// expand inside itself.
#define FH_JSON_PARENS ()
// Each level calls the next one four times, so 4 * 4 * 4 = 64 innermost calls rescan the list,
// enough for the 64 members allowed. If the passes run out, an unexpanded FH_JSON_FOR_EACH_AGAIN
// is left in the code and it does not compile.
#define FH_JSON_EXPAND(...) FH_JSON_EXPAND3(FH_JSON_EXPAND3(FH_JSON_EXPAND3(FH_JSON_EXPAND3(__VA_ARGS__))))
#define FH_JSON_EXPAND3(...) FH_JSON_EXPAND2(FH_JSON_EXPAND2(FH_JSON_EXPAND2(FH_JSON_EXPAND2(__VA_ARGS__))))
#define FH_JSON_EXPAND2(...) FH_JSON_EXPAND1(FH_JSON_EXPAND1(FH_JSON_EXPAND1(FH_JSON_EXPAND1(__VA_ARGS__))))
#define FH_JSON_EXPAND1(...) __VA_ARGS__
#define FH_JSON_FOR_EACH(macro, ...) __VA_OPT__(FH_JSON_EXPAND(FH_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
// Handles one member and defers the rest: for a, b, c it leaves macro(a) and a pending step for b,
// c. __VA_OPT__ drops that step after the last member, which ends the loop.
#define FH_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(FH_JSON_FOR_EACH_AGAIN FH_JSON_PARENS(macro, __VA_ARGS__))
#define FH_JSON_FOR_EACH_AGAIN() FH_JSON_FOR_EACH_STEP
// Relies on the parameter names visit and record in FhJsonVisit. The member's name is also its
// JSON key, so renaming a member means that text written earlier no longer fills it.
#define FH_JSON_VISIT_MEMBER(member) visit(#member, record.member);
