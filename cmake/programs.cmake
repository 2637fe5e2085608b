# The SDL back end, the game and its tools.

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)

file(GLOB sdl_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/sdl/*.cpp)
add_library(mirefall_sdl STATIC ${sdl_sources})
target_link_libraries(mirefall_sdl PUBLIC mirefall_platform SDL2::SDL2 SDL2_image::SDL2_image
                                          SDL2_mixer::SDL2_mixer SDL2_ttf::SDL2_ttf)

file(RELATIVE_PATH bin_to_assets ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/mirefall/assets)
target_compile_definitions(mirefall_sdl PRIVATE MIREFALL_BIN_TO_ASSETS="${bin_to_assets}")

# Unoptimised, the pixel loops could not keep a debugging build playable.
set_source_files_properties(src/platform/sdl/bitmap.cpp src/platform/sdl/framebuffer.cpp
                            PROPERTIES COMPILE_OPTIONS -O3)

add_executable(mirefall src/app/main.cpp)
target_link_libraries(mirefall PRIVATE mirefall_app mirefall_sdl)
add_dependencies(mirefall mirefall_assets)
install(TARGETS mirefall)

# mirefall_tool(<name>) builds tools/<name>/, if it has sources, into the program mirefall-<name>. All but
# its main.cpp is also the library mirefall_<name>, for tests and other tools.
function(mirefall_tool name)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(main ${sources})
  list(FILTER main INCLUDE REGEX "/main\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_executable(mirefall-${name} ${main})
  if(sources)
    add_library(mirefall_${name} OBJECT ${sources})
    target_sources(mirefall_${name} INTERFACE $<TARGET_OBJECTS:mirefall_${name}>)
    set(scope PUBLIC)
  else()
    add_library(mirefall_${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(mirefall_${name} ${scope} ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(mirefall_${name} ${scope} mirefall_app ${ARGN})
  target_link_libraries(mirefall-${name} PRIVATE mirefall_${name})
endfunction()

find_package(nlohmann_json CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)

mirefall_tool(drive mirefall_sdl nlohmann_json::nlohmann_json)
mirefall_tool(bot)
target_precompile_headers(mirefall_bot REUSE_FROM mirefall_platform)
mirefall_tool(bench mirefall_sdl benchmark::benchmark $<TARGET_NAME_IF_EXISTS:mirefall_bot>)

# Every build compiles the fuzz target, so that it cannot rot; only the preset `fuzz` can link it.
add_library(mirefall_fuzz OBJECT tools/fuzz/saved_files.cpp)
target_link_libraries(mirefall_fuzz PUBLIC mirefall_bot)
if(MIREFALL_FUZZ)
  add_executable(mirefall-fuzz)
  target_link_libraries(mirefall-fuzz PRIVATE mirefall_fuzz)
  target_link_options(mirefall-fuzz PRIVATE -fsanitize=fuzzer)
endif()
