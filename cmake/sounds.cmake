# Turns the recipes and scores in assets/ into effects and tracks: target mirefall_sounds.

foreach(tool sox abc2midi midi2abc fluidsynth oggenc)
  find_program(MIREFALL_TOOL_${tool} ${tool} REQUIRED)
endforeach()
find_file(MIREFALL_SOUNDFONT TimGM6mb.sf2 PATHS /usr/share /usr/local/share
          PATH_SUFFIXES sounds/sf2 soundfonts REQUIRED)

# Renders every source in assets/<folder> and adds the results to sound_files.
function(mirefall_sound_folder folder extension)
  set(render ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/render_sound.sh)
  set(from ${PROJECT_SOURCE_DIR}/assets/${folder})
  file(MAKE_DIRECTORY ${MIREFALL_ASSET_DIR}/${folder})
  file(GLOB kit CONFIGURE_DEPENDS ${from}/kit/*)
  file(GLOB sources CONFIGURE_DEPENDS ${from}/*.sh ${from}/*.abc)
  foreach(source IN LISTS sources)
    cmake_path(GET source STEM name)
    set(sound ${MIREFALL_ASSET_DIR}/${folder}/${name}.${extension})
    add_custom_command(
      OUTPUT ${sound}
      COMMAND sh ${render} ${MIREFALL_SOUNDFONT} ${source} ${sound}
      DEPENDS ${source} ${render} ${kit}
      COMMENT "Recording ${name}"
      VERBATIM)
    list(APPEND sound_files ${sound})
  endforeach()
  set(sound_files ${sound_files} PARENT_SCOPE)
endfunction()

set(sound_files "")
mirefall_sound_folder(sounds wav)
mirefall_sound_folder(music ogg)
add_custom_target(mirefall_sounds DEPENDS ${sound_files})

enable_testing()
add_test(NAME sound_levels COMMAND sh ${PROJECT_SOURCE_DIR}/tests/assets/sound_levels.sh
                                   ${PROJECT_SOURCE_DIR}/src/media/sounds.h ${MIREFALL_ASSET_DIR})
