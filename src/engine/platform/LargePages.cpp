#include "engine/platform/LargePages.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr const char* TUNABLES = "GLIBC_TUNABLES";
constexpr std::string_view LARGE_PAGES = "glibc.malloc.hugetlb=1";
constexpr const char* SYSTEM_SETTING = "/sys/kernel/mm/transparent_hugepage/enabled";

}  // namespace

std::string SystemLargePageSetting() {
    std::ifstream file(SYSTEM_SETTING);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::optional<std::string> TunablesForLargePages(const char* current, std::string_view systemSetting) {
    // The setting lists each choice with the one in force in brackets: under "always" every program has large pages
    // already, and under "never" none can have them.
    if (systemSetting.find("[madvise]") == std::string_view::npos) return std::nullopt;
    const std::string_view now = current ? current : "";
    if (now.find("glibc.malloc.hugetlb=") != std::string_view::npos) return std::nullopt;  // a choice made already
    return now.empty() ? std::string(LARGE_PAGES) : fmt::format("{}:{}", now, LARGE_PAGES);
}

void RestartWithLargePages(char** argv) {
#ifdef __GLIBC__
    const std::optional<std::string> tunables = TunablesForLargePages(std::getenv(TUNABLES), SystemLargePageSetting());
    if (!tunables || setenv(TUNABLES, tunables->c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
    // Not started again, the program runs as it is, with slower loads.
#else
    (void)argv;
#endif
}

}  // namespace engine
