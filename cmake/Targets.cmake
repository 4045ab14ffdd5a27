# Helpers that give every target of ours the same warnings, sanitizers and include root.

set(FH_ROOT ${CMAKE_CURRENT_SOURCE_DIR})

function(fh_setup_target target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers)
  if(FH_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# fh_library(NAME folder-sources... DEPS ...): a static library of every .cpp in the calling folder.
function(fh_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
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
  fh_setup_target(${name})
endfunction()

# fh_test(NAME DEPS ...): one GoogleTest program of every .cpp in the calling folder.
function(fh_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${FH_ROOT})
  fh_setup_target(${name})
  target_compile_definitions(${name} PRIVATE
    FH_SOURCE_DIR="${FH_ROOT}" FH_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# fh_bench(NAME SOURCES ... DEPS ...): one Google Benchmark program.
function(fh_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${FH_ROOT})
  fh_setup_target(${name})
  target_compile_definitions(${name} PRIVATE FH_SOURCE_DIR="${FH_ROOT}")
endfunction()
