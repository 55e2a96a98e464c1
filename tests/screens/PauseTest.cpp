/*
 * Runs the pause menu in small scenes and checks its effect on the clock, the options, the sound,
 * the iris and the run. Tests act through posted keys and mouse events or by calling the menu
 * directly, then let frames pass before they look at results that take time. A test first starts
 * the game and enters a scene, since the objects it looks up by name exist only there. The pause
 * shows in the engine's clock as a time scale of 0, and 1 means that the game runs.
 */
#include <gmock/gmock.h>

#include "data/setups/GameSetup.h"
#include "engine/content/Assets.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"
#include "kit/controls/zdSlider.h"
#include "kit/core/zdGUIManager.h"
#include "kit/core/zdInputManager.h"
#include "kit/text/sprites/zdSlicedSprite.h"
#include "screens/loading/CircleFader.h"
#include "screens/pause/PauseMenuControl.h"
#include "screens/pause/ResetGame.h"
#include "tests/screens/support/ScreensTest.h"

using namespace engine;

namespace {

/// Stands in for the run's controller, which the pause menu knows only by its described name and methods.
struct GameFlow : Component {
    static void Describe(TypeBuilder<GameFlow>& type) {
        // The two strings are what the menu calls by, so they must stay as they are even if the
        // C++ methods are renamed.
        type.Method("ExitGame", &GameFlow::ExitGame).Method("Restart", &GameFlow::Restart);
    }
    void ExitGame(bool) { ++exits; }
    void Restart(bool) { ++restarts; }
    int exits = 0;
    int restarts = 0;
};

class PauseTest : public ScreensTest {
protected:
    PauseTest() {
        Register<GameFlow>();
        Input::BindButton("Escape", Key::Escape);
    }

    // Without a run the scene holds the menu alone, so Run() and the paths under Iris are good
    // only after Enter(true).
    void Enter(bool withRun) {
        StartGame();
        EnterScene("run", withRun ? R"([
          {name: Screen, components: {Canvas: {}, UiDispatcher: {}}},
          {template: Screens/Iris, with: {closed: false}},
          {name: Run, tag: GameController, components: {GameFlow: {}}},
          {name: Pause, components: {PauseMenuControl: {_canPause: true}}}])"
                                  : R"([{name: Pause, components: {PauseMenuControl: {_canPause: true}}}])");
    }

    static PauseMenuControl& Menu() { return Get<PauseMenuControl>("Pause"); }
    static GameFlow& Run() { return Get<GameFlow>("Run"); }
    /// A control's left and right edges, in the design pixels of the screen.
    static std::pair<float, float> Across(std::string_view path) {
        const auto& control = Get<zdControl>(path);
        const float left = control.GetAbsolutePosition().x;
        // A control at 100 that is 40 wide gives {100, 140}.
        return {left, left + control.Size().x};
    }

    // Some tests end while still paused, and the scale belongs to the clock rather than to the
    // fixture, so it is put back to 1 before each.
    void SetUp() override { Clock::SetTimeScale(1); }
};

TEST_F(PauseTest, EscapeTogglesThePauseOnlyWhileItMay) {
    Enter(false);
    int pauses = 0, resumes = 0;
    Menu().Pause.Add(&Menu(), [&] { ++pauses; });
    Menu().Unpause.Add(&Menu(), [&] { ++resumes; });

    Press(Key::Escape);
    EXPECT_TRUE(Menu().Paused());
    EXPECT_EQ(Clock::TimeScale(), 0);
    Press(Key::Escape);
    EXPECT_FALSE(Menu().Paused());
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);

    Menu().SetCanPause(false);
    Press(Key::Escape);
    EXPECT_FALSE(Menu().Paused());
    Menu().TogglePause();
    EXPECT_TRUE(Menu().Paused()) << "the panel's own button pauses whatever CanPause says";

    // The menu is still paused here from the toggle above, so an Escape that got through would
    // resume it.
    Menu().SetCanPause(true);
    CircleFader::SetIsActive(true);
    Press(Key::Escape);
    EXPECT_TRUE(Menu().Paused()) << "no escape during a transition";
    CircleFader::SetIsActive(false);
}

TEST_F(PauseTest, AScenePausedAsItIsLeftDoesNotLeaveTheNextStandingStill) {
    Enter(false);
    Press(Key::Escape);
    ASSERT_EQ(Clock::TimeScale(), 0);
    // The next scene is empty, so no menu of its own can have set the scale back.
    EnterScene("next", "[]");
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(PauseTest, ResumingKeepsOnlyTheVolumesThatWereApplied) {
    Enter(false);
    Menu().TogglePause();
    Menu().SetVolumeMusic(0.25f);
    Menu().TogglePause();
    // Resuming without ApplySettings puts the option back to what the sound still plays; the
    // second check rules out that both took 0.25.
    EXPECT_EQ(Options().VolumeMusic(), Sound().VolumeMusic());
    EXPECT_NE(Options().VolumeMusic(), 0.25f);

    Menu().TogglePause();
    Menu().SetVolumeMusic(0.25f);
    Menu().ApplySettings();
    Menu().TogglePause();
    EXPECT_EQ(Options().VolumeMusic(), 0.25f);
    EXPECT_EQ(Sound().VolumeMusic(), 0.25f);
}

TEST_F(PauseTest, LeavingResumesClosesTheIrisOnceAndEndsTheRun) {
    Enter(true);
    Menu().TogglePause();
    Menu().ExitToMenu();
    // The second call stands for a repeated press while the iris is closing; the exit count of 1
    // below shows that it adds nothing.
    Menu().ExitToMenu();
    EXPECT_FALSE(Menu().Paused());
    EXPECT_EQ(Clock::TimeScale(), 1);
    Menu().TogglePause();
    EXPECT_FALSE(Menu().Paused()) << "nothing pauses a game that is being left";

    Wait(1.2f);
    EXPECT_EQ(Run().exits, 1);
    EXPECT_TRUE(Get<CircleFader>("Iris/CircleFader").IsFadeOut());
}

TEST_F(PauseTest, RestartClosesTheIrisOnlyWhenThereIsALevelToRestart) {
    Enter(true);
    // This setup is given a type and nothing else, which leaves no level to restart: the menu
    // resumes, yet the run is not called.
    const auto nowhere = std::make_shared<GameSetup>();
    nowhere->SetGameType(EGameType::SCAVENGE);
    Session().SetSetup(nowhere);
    Menu().TogglePause();
    Menu().RestartLevel();
    Wait(1.2f);
    EXPECT_FALSE(Menu().Paused());
    EXPECT_EQ(Run().restarts, 0);
    EXPECT_FALSE(Get<UiImage>("Iris/CircleFader").IsSwitchedOn()) << "the game goes on in plain sight";

    for (const char* setup : {"DLC/Setups/Challenge/Scavenge/Soup", "Setups/Tutorial/Tutorial"}) {
        // The count carries over between passes, 0 to 1 and then 1 to 2, so each is measured from
        // its own start.
        const int before = Run().restarts;
        Session().SetSetup(Assets::Load<GameSetup>(setup));
        Menu().RestartLevel();
        Wait(1.2f);
        EXPECT_EQ(Run().restarts, before + 1) << setup;
    }
}

TEST_F(PauseTest, StartingAgainOpensTheOneHouseOfAChallengeOrOfTheDrill) {
    StartGame();
    for (const auto& [setup, house] : {std::pair{"DLC/Setups/Challenge/Scavenge/Soup", "house_3"},
                                       std::pair{"Setups/Tutorial/Tutorial", "tutorial"}}) {
        Session().SetSetup(Assets::Load<GameSetup>(setup));
        ASSERT_TRUE(ResetGame::CanRestartLevel()) << setup;
        ResetGame::RestartLevel();
        EXPECT_EQ(ResetGame::GameLevel(), house) << setup;
    }
}

TEST_F(PauseTest, ThePanelDropsInOnThePauseAndItsSlidersShowTheOptions) {
    StartGame();
    // Set before the scene is entered, so the slider can show 0.3 only by reading the options as
    // it starts.
    Options().SetVolumeSfx(0.3f);
    EnterScene("run", R"([
      {name: Game, template: Kit/Screen},
      {template: Screens/PauseMenu, with: {input: "/Game:zdInputManager"}}])");
    Frames(2);
    const auto slider = [](std::string_view name) { return Get<zdSlider>(name).Value(); };
    EXPECT_FLOAT_EQ(slider("SliderSfx"), 0.3f);
    EXPECT_FLOAT_EQ(slider("SliderMusic"), Options().VolumeMusic());

    auto& menu = Get<PauseMenuControl>("PauseMenu");
    auto& card = GetObject("PauseMenu/Card");
    const Vec3 parked = card.GetTransform().Position();
    menu.TogglePause();
    Wait(1);
    EXPECT_NE(card.GetTransform().Position(), parked) << "kit tweens run while game time stands still";
    EXPECT_FALSE(Get<zdInputManager>("Game").IsSwitchedOn());
    menu.TogglePause();
    Wait(1);
    EXPECT_EQ(card.GetTransform().Position(), parked);
    EXPECT_TRUE(Get<zdInputManager>("Game").IsSwitchedOn());
}

TEST_F(PauseTest, EachKnobSitsWhollyOnItsGrooveWithTheFillUpToItAndTheGroovesEndsTakeAFinger) {
    StartGame();
    EnterScene("run", R"([
      {name: Game, template: Kit/Screen},
      {template: Screens/PauseMenu, with: {input: "/Game:zdInputManager"}}])");
    Frames(2);
    Get<PauseMenuControl>("PauseMenu").TogglePause();
    Wait(1);
    for (const std::string name : {"SliderSfx", "SliderMusic", "SliderSensitivity"}) {
        auto& slider = Get<zdSlider>(name);
        const auto [grooveLeft, grooveRight] = Across(name + "/Track");
        for (const float value : {0.0f, 0.37f, 1.0f}) {
            SCOPED_TRACE(fmt::format("{} at {}", name, value));
            slider.SetValue(value);
            Frames();
            const auto [knobLeft, knobRight] = Across(name + "/Thumb");
            const auto [fillLeft, fillRight] = Across(name + "/Fill");
            EXPECT_GE(knobLeft, grooveLeft - 0.01f);
            EXPECT_LE(knobRight, grooveRight + 0.01f) << "the knob overhangs the groove's end";
            EXPECT_NEAR(fillLeft, grooveLeft, 0.01f);
            // A knob from 100 to 140 needs the fill to reach at least 120; its end may then hide
            // under the knob.
            EXPECT_GE(fillRight, (knobLeft + knobRight) / 2) << "a gap between the fill and the knob";
            EXPECT_LE(fillRight, grooveRight + 0.01f);
            if (value == 1) {
                EXPECT_NEAR(fillRight, grooveRight, 0.01f) << "full is the whole groove";
            }
        }
        // The fill is drawn in nine pieces, so its rounded ends keep their shape however long it grows.
        EXPECT_NE(dynamic_cast<const zdSlicedSprite*>(&Get<zdControl>(name + "/Fill")), nullptr);

        // A finger on either end of the groove, under the knob's outer half, moves the knob there.
        const zdGUIManager& screen = Get<zdGUIManager>("Game");
        // Design pixels count downwards from the screen's top, so the height is negated below to
        // go down in world units.
        const float middle = slider.GetAbsolutePosition().y + slider.Size().y / 2;
        for (const auto& [x, expected] : {std::pair{grooveLeft + 8, 0.0f}, std::pair{grooveRight - 8, 1.0f}}) {
            slider.SetValue(0.5f);
            // With 0.01 units to a pixel, x = 308 and middle = 200 give an offset of (3.08, -2, 0)
            // from the first corner. The camera then turns that world point into the window
            // position that the mouse needs.
            const Vec3 offset = Vec3(x, -middle, 0) * screen.PixelsToUnits();
            Input::PostMouseMove(Vec2(screen.RenderCamera()->WorldToScreen(screen.GetCorners()[0] + offset)));
            // Move, press and release each get their own frame, so the slider sees the pointer in
            // place before the button goes down.
            Frames();
            Input::PostMouseButton(MouseButton::Left, true);
            Frames();
            Input::PostMouseButton(MouseButton::Left, false);
            Frames();
            EXPECT_FLOAT_EQ(slider.Value(), expected) << name << " pressed at " << x;
        }
    }
}

}  // namespace
