# The floors of src/: one library each, linked to the floor below and to nothing above.

set(MIREFALL_FLOORS "")  # From the ground up; a floor is its folders joined by '+'.
set(MIREFALL_TOP_FLOOR "")

# mirefall_floor(<name> <folder>...) builds mirefall_<name> on top of the floors declared so far.
function(mirefall_floor name)
  set(target mirefall_${name})
  list(TRANSFORM ARGN REPLACE ".+" "${PROJECT_SOURCE_DIR}/src/\\0/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/src/(platform/sdl/.*|app/main\\.cpp)$")

  if(NOT sources)
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${MIREFALL_TOP_FLOOR})
  elseif(MIREFALL_TOP_FLOOR)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${MIREFALL_TOP_FLOOR})
    target_precompile_headers(${target} REUSE_FROM mirefall_platform)
  else()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${target} PRIVATE ${MIREFALL_STANDARD_HEADERS})
  endif()

  list(JOIN ARGN "+" folders)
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
