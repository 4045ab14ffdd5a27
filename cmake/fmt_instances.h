// The formatting library's engine for char, compiled once in the shared library that ships it.
// Its header leaves the instance undeclared, so without this every file that logs would compile
// and optimise the whole engine again (a few seconds each, most of a build's time).
// Declared for GCC only: clang names the instance's context type differently from the GCC-built
// library, so the declaration would leave its calls unresolved at link time.
#pragma once
#include <fmt/format.h>

#if defined(__GNUC__) && !defined(__clang__)
FMT_BEGIN_NAMESPACE
namespace detail {
extern template FMT_API void vformat_to<char>(buffer<char>&, basic_string_view<char>,
                                              basic_format_args<FMT_BUFFER_CONTEXT(char)>, locale_ref);
}  // namespace detail
FMT_END_NAMESPACE
#endif
