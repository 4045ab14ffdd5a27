// Readable names of C++ types for log lines and error messages ("int", "GameSetting").
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The demangled name of a type, with well-known names shortened ("std::string" for the string).
std::string DemangledName(const std::type_info& type);
// The demangled name without its namespaces ("VantorGame::GameSetting" gives "GameSetting").
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string TypeNameOf() {
    return DemangledName(typeid(T));
}

}  // namespace engine
