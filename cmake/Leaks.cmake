# The leak checker's part, which every program links: tools/leaks, with its list of what to overlook compiled in, so
# that the programs need no setting in their environment to use it.

file(READ ${CMAKE_SOURCE_DIR}/tools/leaks/suppressions.txt LEAK_LINES)
string(REGEX REPLACE "#[^\n]*\n" "" LEAK_LINES "${LEAK_LINES}")
string(REGEX REPLACE "\n+" "\\\\n" LEAK_LINES "${LEAK_LINES}")
string(REGEX REPLACE "^\\\\n" "" LEAK_LINES "${LEAK_LINES}")
file(CONFIGURE OUTPUT leaks/LeakSuppressions.h CONTENT "#define LEAK_SUPPRESSIONS \"${LEAK_LINES}\"\n")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/leaks/suppressions.txt)

add_library(leak-checker OBJECT ${CMAKE_SOURCE_DIR}/tools/leaks/LeakChecker.cpp)
target_include_directories(leak-checker PRIVATE ${CMAKE_BINARY_DIR}/leaks)
