#include <gmock/gmock.h>

#include "data/setups/GameSetup.h"
#include "engine/content/Assets.h"
#include "engine/ui/UiImage.h"
#include "kit/controls/zdSlider.h"
#include "kit/core/zdInputManager.h"
#include "screens/loading/CircleFader.h"
#include "screens/pause/PauseMenuControl.h"
#include "screens/pause/ResetGame.h"
#include "tests/screens/support/ScreensTest.h"

using namespace engine;

namespace {

/// Stands in for the run's controller, which the pause menu knows only by its described name and methods.
struct GameFlow : Component {
    static void Describe(TypeBuilder<GameFlow>& type) {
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
    EnterScene("next", "[]");
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(PauseTest, ResumingKeepsOnlyTheVolumesThatWereApplied) {
    Enter(false);
    Menu().TogglePause();
    Menu().SetVolumeMusic(0.25f);
    Menu().TogglePause();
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

}  // namespace
