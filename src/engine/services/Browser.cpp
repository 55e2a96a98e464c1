/*
 * Starts the system's launcher as a separate process for a web address and returns without waiting
 * for it. Each started process is remembered, and later calls clear out those that have ended.
 */
#include "engine/services/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* LAUNCHER = "xdg-open";

/// The game's own settings hold passwords, which are no business of the browser's.
std::vector<char*> EnvironmentWithoutSettings() {
    // The pointers lead into environ's own strings; the vector owns just the array.
    std::vector<char*> variables;
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("BRINKHOLD_")) variables.push_back(*variable);
    }
    variables.push_back(nullptr);
    return variables;
}

}  // namespace

bool Browser::Open(const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        Log::Warning("There is no web address to open: \"{}\".", address);
        return false;
    }
    // WNOHANG gives 0 while a process still runs. Any other result means that it was reaped or
    // cannot be waited for. Without this, ended launchers would stay behind as zombies.
    std::erase_if(_launchers, [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });

    const char* arguments[] = {LAUNCHER, address.c_str(), nullptr};
    pid_t process = 0;
    const int error = posix_spawnp(&process, LAUNCHER, nullptr, nullptr, const_cast<char**>(arguments),
                                   EnvironmentWithoutSettings().data());
    if (error) {
        Log::Warning("{} could not be run to open {}: {}.", LAUNCHER, address, std::strerror(error));
        return false;
    }
    _launchers.push_back(process);
    return true;
}

}  // namespace engine
