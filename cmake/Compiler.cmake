# How every target is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Fused multiply-adds would make the same game play differently from one processor to the next.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)

# g++ 12 sees out-of-bounds copies in the standard strings and arrays of optimised code where there are none.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()

# clang 14, which builds the fuzzers, leaves sized deallocation out unless asked, takes a routine that starts itself
# again for endless recursion, and warns of overloads that hide virtual functions, which g++ accepts here.
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    add_compile_options(-fsized-deallocation -Wno-infinite-recursion -Wno-overloaded-virtual)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness lets it work with a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        add_compile_options(-fpch-preprocess)
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Compiles the headers that nearly every file includes once, for all targets that name `name` as their PRECOMPILED.
function(add_precompiled name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
        <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
    target_compile_options(${name} PUBLIC -Wno-invalid-pch)
endfunction()

# add_part(name FOLDERS dir... [EXCLUDE regex] [PRECOMPILED header]) compiles every source file under the folders.
function(add_part name)
    cmake_parse_arguments(PART "" "EXCLUDE;PRECOMPILED" "FOLDERS" ${ARGN})
    list(TRANSFORM PART_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PART_FOLDERS})
    if(PART_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${PART_EXCLUDE})
    endif()
    if(NOT PART_PRECOMPILED)
        set(PART_PRECOMPILED common-headers)
    endif()
    add_library(${name} OBJECT ${sources} ${CMAKE_BINARY_DIR}/common-headers.cpp)
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
    target_precompile_headers(${name} REUSE_FROM ${PART_PRECOMPILED})
endfunction()

# add_program(name part...) links whole parts, so a part that calls into one not listed with it fails to link.
function(add_program name)
    add_executable(${name})
    target_link_libraries(${name} PRIVATE ${ARGN} leak-checker)
    add_dependencies(${name} baked)
endfunction()
