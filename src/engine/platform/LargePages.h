// Large pages for the program's memory. A scene's pictures are tens of megabytes, decoded into fresh memory and
// copied by a software renderer into more, and the system lays out fresh memory one 4 KB page at a time, at a cost
// for each page on its first touch that outweighs the copying. Where the system hands out 2 MB pages only to those who
// ask, the C library asks only when told so at start-up, so the program starts itself again, once, telling it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Starts the program again with large pages where that helps and it isn't done yet; returns if it isn't restarted.
/// Call it first in `main`, before any thread starts.
void RestartWithLargePages(char** argv);

/// The system's setting for large pages, as its `enabled` file reads; empty where there is none.
std::string SystemLargePageSetting();

/// The C library's tunables to start again with, given the ones now set (or none) and the system's setting for
/// large pages; nothing when a restart would not change how memory is laid out.
std::optional<std::string> TunablesForLargePages(const char* current, std::string_view systemSetting);

}  // namespace engine
