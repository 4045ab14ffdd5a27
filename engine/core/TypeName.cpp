/*
 * Turns compiler type names into readable ones: DemangledName does the decoding, and ShortTypeName
 * then cuts the leading namespaces.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // When demangling fails, the raw name is used.
    std::string name = status == 0 && raw ? raw.get() : type.name();
    const std::string longString = "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";
    for (size_t at; (at = name.find(longString)) != std::string::npos;)
        name.replace(at, longString.size(), "std::string");
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = DemangledName(type);
    // Drop namespaces outside any template argument list.
    int depth = 0;
    size_t cut = 0;
    // For "a::B<c::D>" the cut lands after "a::"; the inner "::" sits at depth 1, so "B<c::D>"
    // remains.
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        if (depth == 0 && name[i] == ':' && name[i + 1] == ':') cut = i + 2;
    }
    return name.substr(cut);
}

}  // namespace engine
