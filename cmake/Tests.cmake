# One test program for each layer, linked with nothing above that layer, and the benchmarks.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

add_precompiled(test-headers <gtest/gtest.h> <gmock/gmock.h>)
add_part(test-support FOLDERS tests/support PRECOMPILED test-headers)

function(add_tests name)
    cmake_parse_arguments(TESTS "" "EXCLUDE" "FOLDERS;WITH" ${ARGN})
    add_part(${name}-cases FOLDERS ${TESTS_FOLDERS} EXCLUDE "${TESTS_EXCLUDE}" PRECOMPILED test-headers)
    add_program(${name} ${name}-cases test-support ${TESTS_WITH} GTest::gmock GTest::gtest)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 900)
endfunction()

add_tests(engine-tests FOLDERS tests/engine WITH engine allocations)
add_tests(kit-tests FOLDERS tests/kit WITH ${KIT_LAYERS})
add_tests(data-tests FOLDERS tests/data WITH ${KIT_LAYERS} data)
add_tests(game-tests FOLDERS tests/shelter tests/scavenge tests/screens WITH ${GAME_LAYERS} driver allocations)
# The journal's players, which the play tests use and a program of their own runs by the thousand.
add_part(journal-players FOLDERS tests/play/players EXCLUDE /main.cpp$)
add_part(journal-players-main FOLDERS tests/play/players EXCLUDE /players/[A-Z])
add_program(brinkhold-players journal-players-main journal-players driver allocations ${GAME_LAYERS})
# A short survey, in the release build, where its six hundred games take minutes: it fails on a game that goes wrong
# and on an ending or an event that no game met. .ci/run runs it.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    add_test(NAME JournalSurvey COMMAND brinkhold-players survey --seeds 100 --jobs 8)
    set_tests_properties(JournalSurvey PROPERTIES TIMEOUT 2400 PROCESSORS 8)
endif()

# The walk through every screen, which a play test takes in each language and shape and a program takes on its own.
add_part(screen-sweep FOLDERS tests/play/sweep EXCLUDE /main.cpp$)
add_part(screen-sweep-main FOLDERS tests/play/sweep EXCLUDE /sweep/[A-Z])
add_program(brinkhold-sweep screen-sweep-main screen-sweep driver allocations ${GAME_LAYERS})

add_tests(play-tests FOLDERS tests/play EXCLUDE "/tests/play/(players|sweep)/"
          WITH ${GAME_LAYERS} driver allocations journal-players screen-sweep fuzz-targets)
add_dependencies(play-tests brinkhold brinkhold-drive)  # which they start, and install
target_compile_definitions(play-tests-cases PRIVATE INSTALLING_PROGRAM="${CMAKE_COMMAND}")

add_part(benchmarks FOLDERS bench)
add_program(brinkhold-bench benchmarks ${GAME_LAYERS} driver allocations benchmark::benchmark_main)
