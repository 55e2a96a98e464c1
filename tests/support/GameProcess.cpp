/*
 * Spawns a program, polls until it exits, and searches the output it leaves in a log file. The
 * process id is nonzero while a child is still to be waited for; waiting clears it, so the
 * destructor quits just a child that nobody has waited for.
 */
#include "tests/support/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fmt/format.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

GameProcess::GameProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& log, const std::filesystem::path& workingFolder)
    : _log(log) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The log is emptied first, so WaitForLog counts this run alone. Standard error then shares
    // the same open file, which keeps the two streams from overwriting each other.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // Comes after the log is opened, so a relative log path means the same file here as in Log().
    posix_spawn_file_actions_addchdir_np(&files, workingFolder.c_str());
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int failed = posix_spawn(&_process, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed) {
        _process = 0;
        throw std::runtime_error(fmt::format("{} did not start", program.string()));
    }
}

GameProcess::~GameProcess() {
    if (_process) QuitAndWait();
}

int GameProcess::QuitAndWait() {
    kill(_process, SIGTERM);
    return WaitForExit(std::chrono::seconds(20));
}

int GameProcess::WaitForExit(std::chrono::seconds patience) {
    // Cleared before the wait, so that the destructor cannot signal a number the system may have
    // given to another process.
    const pid_t process = std::exchange(_process, 0);
    int status = 0;
    for (const auto deadline = Clock::now() + patience; Clock::now() < deadline;) {
        // waitpid gives 0 while the child runs. An exit with 3 returns 3, a death by signal -1.
        if (waitpid(process, &status, WNOHANG) == process) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(process, SIGKILL);
    waitpid(process, &status, 0);
    return -1;
}

std::string GameProcess::Log() const {
    std::ifstream file(_log);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool GameProcess::WaitForLog(std::string_view part, int count, std::chrono::seconds patience) const {
    for (const auto deadline = Clock::now() + patience; Clock::now() < deadline;) {
        const std::string log = Log();
        int found = 0;
        // Overlapping finds count: "aa" is in "aaa" twice.
        for (auto at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++found;
        if (found >= count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}
