// The game's own program, started in a real window on a display without a screen and clicked into a game.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include <fmt/format.h>

#include "engine/platform/LargePages.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

using testing::HasSubstr;

namespace {

/// What the program was last started with, as `NAME=value` lines.
std::string EnvironmentOf(const GameProcess& game) {
    std::ifstream file(fmt::format("/proc/{}/environ", game.Id()));
    std::string environment{std::istreambuf_iterator<char>(file), {}};
    std::ranges::replace(environment, '\0', '\n');
    return environment;
}

bool SystemGivesLargePagesOnRequest() {
    return engine::TunablesForLargePages(nullptr, engine::SystemLargePageSetting()).has_value();
}

/// A left click at window pixels of the game's window, by the display's own pointer.
bool Click(int x, int y) {
    return std::system(
               fmt::format("xdotool search --sync --name 'Brinkhold!' mousemove --window %1 {} {} click 1", x, y)
                   .c_str()) == 0;
}

void ClickIntoAHouse(const std::filesystem::path& program) {
    const VirtualDisplay display(1280, 720);
    const TempFolder data;
    GameProcess game(program, {"--data", data.Path(), "--size", "1280x720"}, data.Path() / "log.txt", data.Path());

    // The loader reports each scene that it opens: the menu first, then the game's.
    ASSERT_TRUE(game.WaitForLog("Loading time", 1, std::chrono::seconds(90))) << game.Log();
    // It started itself again, to lay out its memory in large pages.
    if (SystemGivesLargePagesOnRequest()) {
        EXPECT_THAT(EnvironmentOf(game), HasSubstr("glibc.malloc.hugetlb=1\n"));
    }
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

std::filesystem::path BesideTheTests() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

TEST(RealWindow, TheGameProgramIsClickedFromItsMenuIntoAHouse) {
    ClickIntoAHouse(BesideTheTests() / "brinkhold");
}

// The program that is shipped, built for speed, when it has been built beside these tests' own.
TEST(RealWindow, TheReleaseProgramIsClickedFromItsMenuIntoAHouse) {
    const std::filesystem::path release = BesideTheTests().parent_path() / "release" / "brinkhold";
    if (!std::filesystem::exists(release)) GTEST_SKIP() << "no release build at " << release;
    ClickIntoAHouse(release);
}

}  // namespace
