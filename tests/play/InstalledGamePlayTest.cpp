// The game as `cmake --install` lays it out, started from a folder that has nothing of the game in it.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "tests/support/GameProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;

/// What the command prints, and whether it succeeded.
std::pair<std::string, bool> RunShell(const std::string& command) {
    std::FILE* output = popen(command.c_str(), "r");
    if (!output) return {"", false};
    std::string text;
    char buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, output)) text.append(buffer, read);
    return {text, pclose(output) == 0};
}

TEST(Installed, TheInstalledGameStartsToItsMenuFromAnotherFolder) {
    const TempFolder prefix;
    const TempFolder elsewhere;
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    const auto [installing, installed] = RunShell(fmt::format(
        "'{}' --install '{}' --prefix '{}' 2>&1", INSTALLING_PROGRAM, build.string(), prefix.Path().string()));
    ASSERT_TRUE(installed) << installing;
    const fs::path program = prefix.Path() / "bin/brinkhold";
    ASSERT_FALSE(fs::exists(prefix.Path() / "bin/content")) << "the content goes to share/, not beside the program";

    const auto [version, printed] =
        RunShell(fmt::format("cd '{}' && '{}' --version", elsewhere.Path().string(), program.string()));
    EXPECT_TRUE(printed);
    EXPECT_EQ(version, "Brinkhold! " BRINKHOLD_VERSION "\n");

    const VirtualDisplay display(1280, 720);
    GameProcess game(program, {"--data", (elsewhere.Path() / "data").string()}, elsewhere.Path() / "log.txt",
                     elsewhere.Path());
    // The loader reports the menu once it is open.
    ASSERT_TRUE(game.WaitForLog("Loading time", 1, std::chrono::seconds(90))) << game.Log();
    EXPECT_EQ(game.QuitAndWait(), 0) << game.Log();
    EXPECT_EQ(game.Log().find("[error]"), std::string::npos) << game.Log();
    EXPECT_TRUE(fs::exists(elsewhere.Path() / "data")) << "the game keeps its files where it was told";
}

}  // namespace
