# The floors of src/: one library each, linked to the floor below and to nothing above.

set(MIREFALL_FLOORS "")  # From the ground up; a floor is its folders joined by '+'.
set(MIREFALL_TOP_FLOOR "")

# mirefall_floor(<name> <folder>... [PRECOMPILE <header>...]) builds mirefall_<name> on top of the floors
# declared so far. The precompiled headers also serve the floors above, until one names others.
function(mirefall_floor name)
  cmake_parse_arguments(floor "" "" PRECOMPILE ${ARGN})
  set(folders ${floor_UNPARSED_ARGUMENTS})
  set(target mirefall_${name})
  list(TRANSFORM folders REPLACE ".+" "${PROJECT_SOURCE_DIR}/src/\\0/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/src/(platform/sdl/.*|app/main\\.cpp)$")

  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${MIREFALL_TOP_FLOOR})
  if(floor_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE ${floor_PRECOMPILE})
    set(MIREFALL_PRECOMPILED ${target} PARENT_SCOPE)
  else()
    target_precompile_headers(${target} REUSE_FROM ${MIREFALL_PRECOMPILED})
  endif()

  list(JOIN folders "+" folders)
  set(MIREFALL_FLOORS ${MIREFALL_FLOORS} ${folders} PARENT_SCOPE)
  set(MIREFALL_TOP_FLOOR ${target} PARENT_SCOPE)
endfunction()

# Fails the build of the top floor if any file includes from a floor above its own.
function(mirefall_guard_floors)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
  list(JOIN MIREFALL_FLOORS "," floors)
  set(script ${PROJECT_SOURCE_DIR}/cmake/check_floors.cmake)
  add_custom_command(
    OUTPUT floors.checked
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}/src -DFLOORS=${floors} -P ${script}
    COMMAND ${CMAKE_COMMAND} -E touch floors.checked
    DEPENDS ${files} ${script}
    COMMENT "Checking the floors"
    VERBATIM)
  add_custom_target(mirefall_floors DEPENDS floors.checked)
  add_dependencies(${MIREFALL_TOP_FLOOR} mirefall_floors)
endfunction()
