# Turns the text in assets/ into the files that the game loads: target mirefall_assets.

set(MIREFALL_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
# The sizes of the game's icon, as desktops look for them.
set(MIREFALL_ICON_SIZES 16 32 48 64 128 256)

# Assets do not depend on the compiler, so a second build tree may use those of the first.
set(MIREFALL_BORROWED_ASSETS "" CACHE PATH "The assets folder of another build tree, to use instead of building")
if(MIREFALL_BORROWED_ASSETS)
  file(REMOVE_RECURSE ${MIREFALL_ASSET_DIR})
  file(CREATE_LINK ${MIREFALL_BORROWED_ASSETS} ${MIREFALL_ASSET_DIR} SYMBOLIC)
  add_custom_target(mirefall_assets)
  install(DIRECTORY ${MIREFALL_BORROWED_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mirefall/assets
          FILES_MATCHING REGEX "\\.(png|ttf|wav|ogg)$" PATTERN icons EXCLUDE)
  return()
elseif(IS_SYMLINK ${MIREFALL_ASSET_DIR})
  file(REMOVE ${MIREFALL_ASSET_DIR})
endif()

set(sheet_dir ${CMAKE_BINARY_DIR}/sheets)
file(MAKE_DIRECTORY ${sheet_dir} ${MIREFALL_ASSET_DIR}/fonts ${MIREFALL_ASSET_DIR}/icons)
set(asset_files "")

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
add_executable(cut-sheet tools/cut_sheet/main.cpp)
target_include_directories(cut-sheet PRIVATE src)
target_link_libraries(cut-sheet PRIVATE SDL2::SDL2 SDL2_image::SDL2_image)

# A sheet is rendered whole, then cut into a file per frame.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(render_sprite ${CMAKE_CURRENT_LIST_DIR}/render_sprite.cmake)
file(GLOB sheets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sprites/*.svg)
set(icon_svg ${PROJECT_SOURCE_DIR}/assets/sprites/desktop_icon.svg)
list(REMOVE_ITEM sheets ${icon_svg})
foreach(svg IN LISTS sheets)
  cmake_path(GET svg STEM name)
  set(png ${sheet_dir}/${name}.png)
  set(depfile ${sheet_dir}/${name}.d)
  set(frames ${MIREFALL_ASSET_DIR}/sprites/${name})
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -DRSVG_CONVERT=${RSVG_CONVERT} -DSVG=${svg} -DPNG=${png} -DDEPFILE=${depfile}
            -P ${render_sprite}
    DEPENDS ${svg} ${render_sprite}
    DEPFILE ${depfile}
    COMMENT "Drawing ${name}"
    VERBATIM)
  add_custom_command(
    OUTPUT ${frames}/0.png
    COMMAND cut-sheet ${png} ${frames}
    DEPENDS ${png} cut-sheet
    COMMENT "Cutting ${name}"
    VERBATIM)
  list(APPEND asset_files ${frames}/0.png)
endforeach()

# The icon of the desktop's menu is no sprite: it is drawn whole at each size, and desktop.cmake installs it.
foreach(size IN LISTS MIREFALL_ICON_SIZES)
  set(png ${MIREFALL_ASSET_DIR}/icons/${size}.png)
  set(depfile ${sheet_dir}/desktop_icon_${size}.d)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -DRSVG_CONVERT=${RSVG_CONVERT} -DSVG=${icon_svg} -DPNG=${png} -DDEPFILE=${depfile}
            -DSIZE=${size} -P ${render_sprite}
    DEPENDS ${icon_svg} ${render_sprite}
    DEPFILE ${depfile}
    COMMENT "Drawing the icon at ${size} pixels"
    VERBATIM)
  list(APPEND asset_files ${png})
endforeach()

# Copies an installed font under the name that src/media/fonts.h knows it by.
function(mirefall_font name installed_name)
  find_file(MIREFALL_FONT_${name} ${installed_name}
            PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES truetype/paratype truetype/vollkorn TTF REQUIRED)
  set(copy ${MIREFALL_ASSET_DIR}/fonts/${name}.ttf)
  add_custom_command(
    OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${MIREFALL_FONT_${name}} ${copy}
    DEPENDS ${MIREFALL_FONT_${name}}
    COMMENT "Copying ${name}"
    VERBATIM)
  set(asset_files ${asset_files} ${copy} PARENT_SCOPE)
endfunction()

mirefall_font(pt_serif_bold PTF75F.ttf)
mirefall_font(pt_sans_bold PTS75F.ttf)
mirefall_font(vollkorn_bold Vollkorn-Bold.ttf)

add_custom_target(mirefall_assets ALL DEPENDS ${asset_files})

include(${CMAKE_CURRENT_LIST_DIR}/sounds.cmake OPTIONAL)
if(TARGET mirefall_sounds)
  add_dependencies(mirefall_assets mirefall_sounds)
endif()

install(DIRECTORY ${MIREFALL_ASSET_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/mirefall
        FILES_MATCHING REGEX "\\.(png|ttf|wav|ogg)$" PATTERN icons EXCLUDE)
