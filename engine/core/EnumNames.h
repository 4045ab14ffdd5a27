// Names of an enumeration's values, declared once, for reading enumerations by number or by name.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace engine {

// Specialise for an enumeration E:
//   template <> struct EnumNames<E> {
//       static constexpr std::pair<E, const char*> values[] = {{E::A, "A"}, {E::B, "B"}};
//   };
template <class E>
struct EnumNames;

template <class E>
std::optional<E> EnumFromNumber(long long number) {
    for (const auto& [value, name] : EnumNames<E>::values)
        if (static_cast<long long>(value) == number) return value;
    return std::nullopt;
}

// Exactly the declared name (names differing in case are different names).
template <class E>
std::optional<E> EnumFromName(std::string_view text) {
    for (const auto& [value, name] : EnumNames<E>::values)
        if (text == name) return value;
    return std::nullopt;
}

template <class E>
const char* EnumName(E value) {
    for (const auto& [v, name] : EnumNames<E>::values)
        if (v == value) return name;
    return "";
}

}  // namespace engine
