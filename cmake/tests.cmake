# mirefall-tests holds the rules and needs neither assets nor a display.

enable_testing()
find_package(GTest CONFIG REQUIRED)

# One process per test would spend its time starting up, so CTest runs a program in a few shards.
function(mirefall_test_shards program count)
  foreach(shard RANGE 1 ${count})
    math(EXPR index "${shard} - 1")
    add_test(NAME ${program}.${shard} COMMAND ${program} --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${program}.${shard} PROPERTIES
                         ENVIRONMENT "GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${index}" TIMEOUT 600)
  endforeach()
endfunction()

file(GLOB_RECURSE rule_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/*.cpp)
list(FILTER rule_tests EXCLUDE REGEX "/tests/assets/[^/]*$")

add_executable(mirefall-tests ${rule_tests})
target_include_directories(mirefall-tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(mirefall-tests PRIVATE mirefall_app GTest::gmock_main)
target_precompile_headers(mirefall-tests PRIVATE ${MIREFALL_STANDARD_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
# Optimising test bodies costs far more time than it saves.
target_compile_options(mirefall-tests PRIVATE -O0)
mirefall_test_shards(mirefall-tests 4)
