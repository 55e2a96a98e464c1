# With BRINKHOLD_FUZZERS (the fuzz preset, built by clang), a libFuzzer program for each reader: fuzz-save and so on.
# tools/fuzz/run builds and runs them.

option(BRINKHOLD_FUZZERS "Builds the coverage-guided fuzzers; needs clang and its libFuzzer" OFF)

set(FUZZ_TARGETS save statistics options language rich-text label-markup)

if(BRINKHOLD_FUZZERS)
    add_custom_target(fuzzers)
    foreach(target IN LISTS FUZZ_TARGETS)
        add_executable(fuzz-${target} ${CMAKE_SOURCE_DIR}/tools/fuzz/main.cpp)
        target_compile_definitions(fuzz-${target} PRIVATE FUZZ_TARGET="${target}")
        target_link_libraries(fuzz-${target} PRIVATE fuzz-targets driver allocations ${GAME_LAYERS})
        target_link_options(fuzz-${target} PRIVATE -fsanitize=fuzzer)
        add_dependencies(fuzz-${target} baked)
        add_dependencies(fuzzers fuzz-${target})
    endforeach()
endif()
