# One test program for each layer, linked with nothing above that layer, and the benchmarks.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

add_precompiled(test-headers <gtest/gtest.h> <gmock/gmock.h>)
add_part(test-support FOLDERS tests/support PRECOMPILED test-headers)

function(add_tests name)
    cmake_parse_arguments(TESTS "" "" "FOLDERS;WITH" ${ARGN})
    add_part(${name}-cases FOLDERS ${TESTS_FOLDERS} PRECOMPILED test-headers)
    add_program(${name} ${name}-cases test-support ${TESTS_WITH} GTest::gmock GTest::gtest)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 900)
endfunction()

add_tests(engine-tests FOLDERS tests/engine WITH engine)
add_tests(kit-tests FOLDERS tests/kit WITH ${KIT_LAYERS})
add_tests(data-tests FOLDERS tests/data WITH ${KIT_LAYERS} data)
add_tests(game-tests FOLDERS tests/shelter tests/scavenge tests/screens WITH ${GAME_LAYERS} driver)
add_tests(play-tests FOLDERS tests/play WITH ${GAME_LAYERS} driver)
add_dependencies(play-tests brinkhold)  # which one of them starts, and installs
target_compile_definitions(play-tests-cases PRIVATE INSTALLING_PROGRAM="${CMAKE_COMMAND}")

add_part(benchmarks FOLDERS bench)
add_program(brinkhold-bench benchmarks ${GAME_LAYERS} driver benchmark::benchmark_main)
