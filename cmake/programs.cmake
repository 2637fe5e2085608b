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
