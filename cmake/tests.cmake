# mirefall-tests holds the rules and needs no assets; mirefall-asset-tests holds the assets and the back
# end that loads them. Neither needs a display.

enable_testing()
find_package(GTest CONFIG REQUIRED)

# The sanitizers slow the rules down some tenfold, and a slot's round trip through every depth then takes
# minutes on its own.
if(MIREFALL_SANITIZE)
  set(mirefall_shard_seconds 1800)
else()
  set(mirefall_shard_seconds 600)
endif()

# One process per test would spend its time starting up, so CTest runs a program in a few shards.
function(mirefall_test_shards program count)
  foreach(shard RANGE 1 ${count})
    math(EXPR index "${shard} - 1")
    add_test(NAME ${program}.${shard} COMMAND ${program} --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${program}.${shard} PROPERTIES
                         ENVIRONMENT "GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${index}" TIMEOUT ${mirefall_shard_seconds})
  endforeach()
endfunction()

file(GLOB_RECURSE rule_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/*.cpp)
file(GLOB asset_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/assets/*.cpp)
file(GLOB support CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/*.cpp)
list(REMOVE_ITEM rule_tests ${asset_tests} ${support})

add_library(mirefall_test_support INTERFACE)
target_sources(mirefall_test_support INTERFACE ${support})
target_include_directories(mirefall_test_support INTERFACE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(mirefall_test_support INTERFACE mirefall_app GTest::gmock_main)
target_precompile_headers(mirefall_test_support INTERFACE ${MIREFALL_STANDARD_HEADERS} <gmock/gmock.h>)
# Optimising test bodies costs far more time than it saves.
target_compile_options(mirefall_test_support INTERFACE -O0)

add_executable(mirefall-tests ${rule_tests})
target_link_libraries(mirefall-tests PRIVATE mirefall_test_support $<TARGET_NAME_IF_EXISTS:mirefall_bot>)
mirefall_test_shards(mirefall-tests 12)

add_executable(mirefall-asset-tests ${asset_tests})
target_link_libraries(mirefall-asset-tests PRIVATE mirefall_test_support mirefall_drive)
set_source_files_properties(tests/assets/panel_texts_test.cpp PROPERTIES
                            COMPILE_DEFINITIONS MIREFALL_GAME_SOURCES="${PROJECT_SOURCE_DIR}/src")
add_dependencies(mirefall-asset-tests mirefall_assets)
mirefall_test_shards(mirefall-asset-tests 2)

add_test(NAME census COMMAND bash ${PROJECT_SOURCE_DIR}/tests/bot/census.sh ${PROJECT_SOURCE_DIR}/tools/census)

# A tree that borrows its assets may build only the tests, and not the bot.
if(NOT MIREFALL_BORROWED_ASSETS)
  add_test(NAME replay_line COMMAND bash ${PROJECT_SOURCE_DIR}/tests/bot/replay.sh $<TARGET_FILE_DIR:mirefall-bot>)
endif()
