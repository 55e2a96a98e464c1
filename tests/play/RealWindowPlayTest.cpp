// The game's own program, started in a real window on a display without a screen and clicked into a game.
#include <gmock/gmock.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

/// The game, built beside the tests, with its log in a file. It is asked to quit when the object goes.
class GameProcess {
public:
    GameProcess(const std::filesystem::path& data, const std::filesystem::path& log) : _log(log) {
        const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brinkhold");
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        const std::string dataFolder = data.string();
        std::vector<char*> arguments{const_cast<char*>(program.c_str()),    const_cast<char*>("--data"),
                                     const_cast<char*>(dataFolder.c_str()), const_cast<char*>("--size"),
                                     const_cast<char*>("1280x720"),         nullptr};
        // The graphics driver keeps a few allocations for good, which the leak checker would call leaks at exit.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        const int failed = posix_spawn(&_process, program.c_str(), &files, nullptr, arguments.data(), environ);
        unsetenv("ASAN_OPTIONS");
        posix_spawn_file_actions_destroy(&files);
        if (failed) throw std::runtime_error(fmt::format("{} did not start", program));
    }

    ~GameProcess() {
        if (_process) QuitAndWait();
    }

    /// Asks the game to quit as the desktop would, and returns its exit status: -1 when it crashed or had to be
    /// killed.
    int QuitAndWait() {
        const pid_t process = std::exchange(_process, 0);
        kill(process, SIGTERM);
        int status = 0;
        for (const auto deadline = Clock::now() + std::chrono::seconds(20); Clock::now() < deadline;) {
            if (waitpid(process, &status, WNOHANG) == process) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(process, SIGKILL);
        waitpid(process, &status, 0);
        return -1;
    }

    std::string Log() const {
        std::ifstream file(_log);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    /// Waits until the log holds `part` `count` times.
    bool WaitForLog(std::string_view part, int count, std::chrono::seconds patience) const {
        for (const auto deadline = Clock::now() + patience; Clock::now() < deadline;) {
            const std::string log = Log();
            int found = 0;
            for (auto at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++found;
            if (found >= count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

private:
    pid_t _process = 0;
    std::filesystem::path _log;
};

/// A left click at window pixels of the game's window, by the display's own pointer.
bool Click(int x, int y) {
    return std::system(
               fmt::format("xdotool search --sync --name 'Brinkhold!' mousemove --window %1 {} {} click 1", x, y)
                   .c_str()) == 0;
}

TEST(RealWindow, TheGameProgramIsClickedFromItsMenuIntoAHouse) {
    const VirtualDisplay display(1280, 720);
    const TempFolder data;
    GameProcess game(data.Path(), data.Path() / "log.txt");

    // The loader reports each scene that it opens: the menu first, then the game's.
    ASSERT_TRUE(game.WaitForLog("Loading time", 1, std::chrono::seconds(90))) << game.Log();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    // New game, the classic games, the run alone, and go; the panels slide in between.
    for (const auto& [x, y] : {std::pair{1013, 257}, {473, 393}, {640, 373}, {966, 630}}) {
        ASSERT_TRUE(Click(x, y));
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    EXPECT_TRUE(game.WaitForLog("Loading time", 2, std::chrono::seconds(60))) << game.Log();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(game.QuitAndWait(), 0) << game.Log();
    EXPECT_EQ(game.Log().find("[error]"), std::string::npos) << game.Log();
}

}  // namespace
