// A program of the game started as a process of its own, with its output in a log file. It is asked to quit when the
// object goes.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class GameProcess {
public:
    /// Starts `program` with `arguments` in the folder `workingFolder`. Throws std::runtime_error when it cannot.
    GameProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                const std::filesystem::path& log, const std::filesystem::path& workingFolder);
    ~GameProcess();

    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// Asks the game to quit as the desktop would, and returns its exit status: -1 when it crashed or had to be
    /// killed.
    int QuitAndWait();
    /// Waits for the game to end by itself and returns its exit status: -1 when it crashed, or did not end in time and
    /// had to be killed.
    int WaitForExit(std::chrono::seconds patience);

    pid_t Id() const { return _process; }
    std::string Log() const;
    /// Waits until the log holds `part` `count` times.
    bool WaitForLog(std::string_view part, int count, std::chrono::seconds patience) const;

private:
    pid_t _process = 0;
    std::filesystem::path _log;
};
