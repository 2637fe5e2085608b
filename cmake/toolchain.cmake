# How everything is compiled and linked.

option(MIREFALL_WERROR "Treat warnings as errors" OFF)
option(MIREFALL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(MIREFALL_FUZZ "Instrument for libFuzzer; needs Clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_COMPILE_WARNING_AS_ERROR ${MIREFALL_WERROR})

add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# Fused multiply-adds would make a seed play differently from one compiler to the next.
add_compile_options(-ffp-contract=off)

# GCC 12 sees overlapping copies in plain string concatenation (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()

if(MIREFALL_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_link_options(${sanitizers})
endif()

if(MIREFALL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# With these settings all checkouts on a machine share their hits, precompiled headers included.
find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=mold MIREFALL_MOLD_WORKS)
  if(MIREFALL_MOLD_WORKS)
    add_link_options(-fuse-ld=mold)
  endif()
endif()

# Clang ties a precompiled header to the dates of its files, which a cache cannot honour.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()

set(MIREFALL_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <ranges> <span> <string>
    <string_view> <unordered_map> <utility> <variant> <vector>)
