#include <gmock/gmock.h>

#include "tests/screens/support/ScreensTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

class StartupTest : public ScreensTest {
protected:
    /// The scenes that open from the first one, for as long as the game runs.
    std::vector<std::string> Play(float seconds) {
        std::vector<std::string> scenes;
        Scene::Loaded().Add(&tracker, [&scenes](const std::string& name) { scenes.push_back(name); });
        LoadScene("first");
        Wait(seconds);
        return scenes;
    }

    Tracked tracker;
};

TEST_F(StartupTest, TheGameOpensOnTheMakersMarkAndThenTheMenuBehindTheLoadingScreen) {
    LogCapture log;
    const auto scenes = Play(12);
    EXPECT_THAT(scenes, testing::ElementsAre("first", "startup", "simple_intro", "loading", "main_menu"));
    EXPECT_EQ(
        std::ranges::count_if(log.messages, [](const std::string& line) { return line.starts_with("Loading time"); }),
        1)
        << "the intro ends once, though both its skip and its end can come in one frame";
}

TEST_F(StartupTest, SkippingTheIntroGoesStraightToTheMenu) {
    LogCapture log;
    WriteData("Settings.dat", "SkipIntro=True\n");
    const auto scenes = Play(8);
    EXPECT_THAT(scenes, testing::ElementsAre("first", "startup", "loading", "main_menu"));
}

}  // namespace
