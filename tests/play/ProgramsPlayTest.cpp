// The programs of the build started as a player or a script starts them, each ending by itself. Under the sanitizers
// the leak checker runs as each ends, and a report of its own makes the exit status 1.
#include <gmock/gmock.h>

#include <cstdio>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Programs, TheScriptedPlayerAndTheGameEndCleanlyOnceTheMenuIsOpen) {
    const TempFolder data;
    const std::filesystem::path folder = engine::Content::ProgramFolder();
    data.Write("commands", "until main_menu 60\nwait 1\n");
    const std::string driving = fmt::format("'{}' --data '{}' < '{}' > '{}' 2>&1",
                                            (folder / "brinkhold-drive").string(), (data.Path() / "drive").string(),
                                            (data.Path() / "commands").string(), (data.Path() / "drive.log").string());
    EXPECT_EQ(std::system(driving.c_str()), 0) << data.Read("drive.log");
    EXPECT_THAT(data.Read("drive.log"), Not(HasSubstr("LeakSanitizer"))) << data.Read("drive.log");

    const VirtualDisplay display(1280, 720);
    GameProcess game(folder / "brinkhold", {"--data", (data.Path() / "game").string()}, data.Path() / "game.log",
                     data.Path());
    ASSERT_TRUE(game.WaitForLog("Loading time", 1, std::chrono::seconds(90))) << game.Log();
    EXPECT_EQ(game.QuitAndWait(), 0) << game.Log();
    EXPECT_THAT(game.Log(), Not(HasSubstr("LeakSanitizer"))) << game.Log();
}

}  // namespace
