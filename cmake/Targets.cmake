# Helpers that give every target of ours the same warnings, sanitizers and include root.

set(FH_ROOT ${CMAKE_CURRENT_SOURCE_DIR})

# Precompiled headers: the heavy outside headers that most of our files include are parsed once per
# build for the libraries and once for the tests, not once per file. A precompiled header only
# serves files compiled with the same macros, so every target gets the same few definitions that
# the libraries' flags would otherwise add to some targets only.
option(FH_PCH "Precompile the common outside headers" ON)
# cmake/fmt_instances.h comes first: it keeps the formatting engine out of every file that logs, so
# it reaches the files without a precompiled header too (fh_setup_target).
set(FH_PCH_HEADERS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/fmt_instances.h <algorithm> <chrono> <filesystem> <functional> <map> <memory> <optional> <string>
  <string_view> <unordered_map> <vector> <nlohmann/json.hpp> <spdlog/spdlog.h>)

# fh_setup_target(TARGET [USES_PCH]): USES_PCH for a target whose precompiled header already
# carries cmake/fmt_instances.h (a forced include ahead of it would void the header).
function(fh_setup_target target)
  cmake_parse_arguments(ARG "USES_PCH" "" "" ${ARGN})
  if(NOT ARG_USES_PCH)
    target_compile_options(${target} PRIVATE -include ${FH_ROOT}/cmake/fmt_instances.h)
  endif()
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_definitions(${target} PRIVATE _REENTRANT _DEFAULT_SOURCE _XOPEN_SOURCE=600)
  target_compile_options(${target} PRIVATE -pthread)
  target_link_libraries(${target} PRIVATE spdlog::spdlog nlohmann_json::nlohmann_json)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers)
  # In a unity batch every source but the first is an included file, and GCC then takes a type
  # with a member from the file's anonymous namespace for one that a header shares: the check is
  # meant for headers, and our headers never declare such types.
  if(FH_UNITY)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
  if(FH_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
    # Clang 14's check of calls through function pointers cannot be assembled for routines
    # (coroutines: "Cannot represent a difference across sections"); the other checks stay.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# fh_library(NAME [NO_PCH] DEPS ...): a static library of every .cpp in the calling folder. NO_PCH
# for a library compiled with other code-generation flags, which the shared header cannot serve.
function(fh_library name)
  cmake_parse_arguments(ARG "NO_PCH" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # Header-only (or not yet written): an interface library that carries the include root.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${FH_ROOT})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${FH_ROOT})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  if(NOT ARG_NO_PCH AND FH_PCH)
    fh_setup_target(${name} USES_PCH)
    fh_use_pch(${name} fh_pch_library)
  else()
    fh_setup_target(${name})
  endif()
endfunction()

# The test programs' own sources can be compiled at another optimisation level than the code they
# test (FH_TEST_OPTIMIZE, e.g. -O0; empty for the build type's): the sanitizer build optimises the
# libraries, where the tests' time goes, and spares the compile time of the test bodies.
set(FH_TEST_OPTIMIZE "" CACHE STRING "Optimisation flag for the test programs' own sources")

# The two precompiled headers, each on a small library of its own that the others reuse.
function(fh_make_pch name)
  cmake_parse_arguments(ARG "" "" "HEADERS;DEPS" ${ARGN})
  add_library(${name} STATIC ${FH_ROOT}/cmake/pch.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  fh_setup_target(${name} USES_PCH)
  target_precompile_headers(${name} PRIVATE ${FH_PCH_HEADERS} ${ARG_HEADERS})
endfunction()

function(fh_use_pch target pch)
  if(FH_PCH AND TARGET ${pch})
    target_precompile_headers(${target} REUSE_FROM ${pch})
  endif()
endfunction()

if(FH_PCH)
  fh_make_pch(fh_pch_library)
  if(FH_BUILD_TESTS)
    fh_make_pch(fh_pch_test HEADERS <gtest/gtest.h> <gmock/gmock.h> DEPS GTest::gtest GTest::gmock)
    target_compile_options(fh_pch_test PRIVATE ${FH_TEST_OPTIMIZE})
    target_compile_definitions(fh_pch_test PRIVATE FH_SOURCE_DIR="${FH_ROOT}" FH_BINARY_DIR="${CMAKE_BINARY_DIR}")
  endif()
endif()

# fh_test(NAME DEPS ...): one GoogleTest program of every .cpp in the calling folder.
function(fh_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} fh_test_main GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${FH_ROOT})
  if(FH_PCH)
    fh_setup_target(${name} USES_PCH)
  else()
    fh_setup_target(${name})
  endif()
  target_compile_definitions(${name} PRIVATE
    FH_SOURCE_DIR="${FH_ROOT}" FH_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_compile_options(${name} PRIVATE ${FH_TEST_OPTIMIZE})
  fh_use_pch(${name} fh_pch_test)
  # GCC 12 takes std::string's inlined copies in test bodies for out-of-bounds reads and writes
  # once the standard headers come from the precompiled header (their system-header status is
  # lost); the sanitizer build checks bounds for real. Clang has neither the false alarms nor the
  # flags.
  target_compile_options(${name} PRIVATE "$<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>")
  # Tests are listed when CTest runs, not right after linking: running a program the linker has
  # just written can fail with "Text file busy" while a parallel build still holds it open.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# fh_bench(NAME SOURCES ... DEPS ...): one Google Benchmark program.
function(fh_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} fh_test_support benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${FH_ROOT})
  fh_setup_target(${name})
  target_compile_definitions(${name} PRIVATE FH_SOURCE_DIR="${FH_ROOT}")
endfunction()
