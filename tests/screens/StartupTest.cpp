/*
 * Plays the game's start from its first scene, the intro film and the check for the data package,
 * and judges them by the scene that is open and the time that passes. The whole start is run by
 * loading the first scene and letting frames go by, while the film and the package check are each
 * entered as a small scene of their own. Where one test tries several cases, the game is rebooted
 * before each, so each begins from a fresh start.
 */
#include <gmock/gmock.h>

#include "engine/services/ExpansionDownloader.h"
#include "engine/ui/text/UiText.h"
#include "screens/loading/CircleFader.h"
#include "tests/screens/support/ScreensTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

class StartupTest : public ScreensTest {
protected:
    /// The scenes that open from the first one, for as long as the game runs.
    std::vector<std::string> Play(float seconds) {
        std::vector<std::string> scenes;
        // Subscribed before the first load, so that scene is in the list too.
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

TEST_F(StartupTest, AFirstStartLeavesThePamphletsTipOpenLongEnoughToReadAndIsNoSlowerForIt) {
    const double start = Clock::PreciseGameTime();
    LoadScene("first");
    constexpr double READING_SECONDS = 2.5;  // a tip is a sentence or two
    constexpr double FIRST_START_SECONDS = 6;
    double openOnTheTip = 0;
    // The limit of 12 seconds makes a start that never reaches the menu fail the checks below
    // instead of looping for ever.
    while (Scene::Name() != "main_menu" && Clock::PreciseGameTime() - start < 2 * FIRST_START_SECONDS) {
        Frames();
        // Fetched again each frame, because the scene changes during the loop and a scene may have
        // no iris.
        const CircleFader* iris = Scene::Find<CircleFader>();
        // Only frames that end with the iris fully open count: at 0.02 seconds a frame, 125 of
        // them make 2.5.
        if (Scene::Name() == "loading" && iris && iris->Radius() >= 1) openOnTheTip += FRAME_SECONDS;
    }
    EXPECT_GE(openOnTheTip, READING_SECONDS) << "seconds that the tip stands with the iris fully open";
    EXPECT_LT(Clock::PreciseGameTime() - start, FIRST_START_SECONDS) << "the tip's time comes out of the maker's mark";
}

TEST_F(StartupTest, SkippingTheIntroGoesStraightToTheMenu) {
    LogCapture log;
    // The setting is written before Play opens the first scene; simple_intro then drops out of the
    // list.
    WriteData("Settings.dat", "SkipIntro=True\n");
    const auto scenes = Play(8);
    EXPECT_THAT(scenes, testing::ElementsAre("first", "startup", "loading", "main_menu"));
}

TEST_F(StartupTest, OnlyAKeySkipsTheFilm) {
    struct Case {
        const char* what;
        void (*press)(bool down);
        bool skips;
    };
    const Case cases[] = {
        {"a finger, which also presses the left button",
         [](bool down) {
             down ? Input::PostFingerDown(7, {300, 300}) : Input::PostFingerUp(7);
         },
         false},
        {"the mouse as a finger",
         [](bool down) {
             Input::SetMouseActsAsFinger(true);
             Input::PostMouseButton(MouseButton::Left, down);
         },
         false},
        {"a key", [](bool down) { Input::PostKey(Key::Space, down); }, true},
    };
    for (const Case& player : cases) {
        SCOPED_TRACE(player.what);
        Reboot();
        StartGame();
        EnterScene("film", "[{name: Film, components: {Intro: {}}}]");
        Frames(2);
        player.press(true);
        Frames(2);
        player.press(false);
        Frames(2);
        EXPECT_EQ(Scene::Name(), player.skips ? "main_menu" : "film");
    }
}

/// A store that delivers the game's data package apart from the program.
class Store : public ExpansionDownloader {
public:
    explicit Store(std::optional<std::string> main) : _main(std::move(main)) {}

    bool IsAvailable() const override { return true; }
    std::string FolderPath() const override { return "/sdcard/obb/game"; }
    std::optional<std::string> MainFilePath() const override { return _main; }
    // Only counts: MainFilePath goes on giving the same answer, so it is the change of focus that
    // moves the game on.
    void RequestDownload() override { ++downloads; }

    int downloads = 0;

private:
    std::optional<std::string> _main;
};

TEST_F(StartupTest, AMissingDataPackageIsFetchedAndTheGameGoesOnWhenItsScreenHandsBack) {
    struct Case {
        std::optional<std::string> main;
        const char* lines;
        int downloads;
    };
    for (const Case& device :
         {Case{"/sdcard/obb/game/main.7.obb", "Main = .../main.7.obb\nPatch = ... NOT AVAILABLE\n", 0},
          Case{std::nullopt, "Main = ... NOT AVAILABLE\nPatch = ... NOT AVAILABLE\n", 1}}) {
        SCOPED_TRACE(device.lines);
        Reboot();
        // The store goes in before StartGame so that the check finds it; the service keeps the
        // object, and the reference is for reading its count.
        auto& store = static_cast<Store&>(ProvideService<ExpansionDownloader>(std::make_unique<Store>(device.main)));
        StartGame();
        EnterScene("check", R"([{name: Screen, components: {Canvas: {}, Startup: {_errorText: ./Error}},
          children: [{name: Error, active: false, components: {UiText: {}}}]}])");
        // The folder is shortened to three dots, so /sdcard/obb/game/main.7.obb reads
        // .../main.7.obb.
        EXPECT_EQ(Get<UiText>("Screen/Error").Text(), device.lines);
        Frames(2);
        EXPECT_EQ(store.downloads, device.downloads);
        if (device.downloads == 0) {
            EXPECT_EQ(Scene::Name(), "loading") << "the package is there";
            continue;
        }
        Input::PostFocus(true);
        Frames(2);
        EXPECT_EQ(Scene::Name(), "check") << "the focus never went away";
        // Focus has to be lost and then regained; the frame between lets the loss be seen by
        // itself.
        Input::PostFocus(false);
        Frames();
        Input::PostFocus(true);
        Frames(2);
        EXPECT_EQ(Scene::Name(), "loading") << "the downloader's screen has handed back";
    }
}

}  // namespace
