// The drill as a newcomer meets it, played by taps and keys: the practice against the watch started again from the
// pause menu, and the first morning below ground, whose pages teach the rations before the ration page asks for them.
#include <gmock/gmock.h>

#include <string>

#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "scavenge/player/PlayerInventory.h"
#include "scavenge/player/PlayerMovement.h"
#include "scavenge/run/GameFlow.h"
#include "scavenge/run/ShelterInventory.h"
#include "scavenge/run/Watch.h"
#include "scavenge/tutorial/ScavengeTutorialDriver.h"
#include "screens/loading/CircleFader.h"
#include "shelter/control/SurvivalControl.h"
#include "tests/play/HousePlay.h"
#include "tests/scavenge/player/Steering.h"
#include "tests/scavenge/support/Houses.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

using namespace engine;
using Stage = ScavengeTutorialDriver::ETutorialStage;
using testing::HasSubstr;
using testing::Not;

namespace {

class DrillPlay : public testing::Test {
protected:
    static std::unique_ptr<Driver> Launch(const std::filesystem::path& folder, const char* locale = "en") {
        auto game = std::make_unique<Driver>(GameOptions{.window = Driver::Offscreen(),
                                                         .dataFolder = folder,
                                                         .calendar = Clock::ParseLocal("2026-06-01T10:20:30"),
                                                         .locale = locale});
        // The frames' GL work would be the slowest part by far, and nothing here reads pixels.
        Service<Renderer>().SetDrawsFrames(false);
        return game;
    }

    /// Every text on the screen, as one, with the lines that the layout broke joined again.
    static std::string Shown(const Driver& game) {
        std::string shown;
        for (const Driver::Text& text : game.Texts()) shown += text.text + " ";
        std::erase(shown, '\n');
        return shown;
    }

    static Stage DrillStage() { return Scene::Find<ScavengeTutorialDriver>()->CurrentStage(); }
    static bool Attempting() {
        return Scene::Find<GameFlow>()->GameRunning() && !Parent()->Find<PlayerMovement>()->IsBlocked();
    }

    TempFolder data;
};

TEST_F(DrillPlay, StartingAgainInThePracticeBeginsThePracticeAgainAndNotTheDrill) {
    using House = TutorialHouse;
    auto game = Launch(data.Path());
    game->Until("main_menu", 40);
    game->Wait(1.5);
    for (const char* button : {"NewGame", "ModeClassic", "ModeTutorial", "StartGame"}) {
        game->TapWhenReady(button);
        game->Wait(0.6);
    }
    // Once the last attempt has begun, its watch only ever counts down: one attempt, started once.
    bool timing = false;
    int timeLeft = 0;
    bool wentBack = false;
    Steering steering(
        [&] {
            game->Frames(1);
            if (!timing) return;
            const int now = Scene::Find<Watch>()->TimeLeft();
            wentBack = wentBack || now > timeLeft;
            timeLeft = now;
        },
        &Parent);
    ASSERT_TRUE(PlayTheDrillToItsPractice(*game, steering));
    ASSERT_TRUE(game->WaitFor(Attempting, 40));
    const Vec3 start = Parent()->GetTransform().Position();

    // Two things down the hatch (the radio is in the arms from the stage before), and one more in the arms when the
    // player thinks better of this attempt.
    ASSERT_TRUE(Fetch(*game, steering, "padlock"));
    ASSERT_TRUE(
        Unload(*game, steering, {House::HALL_DOOR_EAST, House::HALL_DOOR_WEST}, House::BEFORE_HATCH, House::HATCH));
    ASSERT_EQ(Scene::Find<ShelterInventory>()->ItemCount(), 5);
    steering.WalkTo(House::HALL_DOOR_WEST);
    steering.WalkTo(House::HALL_DOOR_EAST);
    steering.WalkTo(House::KITCHEN_DOOR_WEST);
    ASSERT_TRUE(Fetch(*game, steering, "firstaid"));

    const Ref<GameFlow> drill = Scene::Find<GameFlow>();
    const auto startAgain = [&game] {
        game->PressKey(Key::Escape);
        game->Wait(0.6);
        game->TapWhenReady("Card/Restart");
    };
    startAgain();

    // The house is put back as after an attempt that ran out, and the practice begins again from its first words;
    // started again once more while the voice reads them, it begins once more, as one attempt.
    bool leftThePractice = false;
    const auto left = [&] {
        leftThePractice = leftThePractice || !drill || DrillStage() != Stage::TIMED_SCAVENGE;
        return leftThePractice;
    };
    ASSERT_TRUE(game->WaitFor([&] { return left() || !Attempting(); }, 10));
    ASSERT_TRUE(game->WaitFor(
        [&] { return left() || (!CircleFader::IsActive() && Scene::Find<ScavengeTutorialDriver>()->IsShowingText()); },
        10));
    ASSERT_FALSE(leftThePractice) << "the drill began again from its first ring";
    ASSERT_FALSE(Attempting());
    startAgain();
    ASSERT_TRUE(game->WaitFor([&] { return left() || Attempting(); }, 60));
    ASSERT_FALSE(leftThePractice) << "the drill began again from its first ring";
    timing = true;
    timeLeft = Scene::Find<Watch>()->TimeLeft();
    EXPECT_FALSE(CircleFader::IsActive()) << "the iris is open again";
    EXPECT_NEAR(glm::distance(Parent()->GetTransform().Position(), start), 0, 0.5f);
    EXPECT_TRUE(Parent()->Find<PlayerInventory>()->IsInventoryEmpty());
    EXPECT_TRUE(Scene::Find("firstaid")->IsActive()) << "what the arms held lies where it was";
    EXPECT_TRUE(Scene::Find("padlock")->IsActive()) << "the shelter keeps only what the earlier stages brought";
    EXPECT_EQ(Scene::Find<ShelterInventory>()->ItemCount(), 4);
    EXPECT_GE(Scene::Find<Watch>()->TimeLeft(), 59) << "a whole minute for the new attempt";
    game->Frames(2);
    EXPECT_TRUE(game->Shows("Down: 4 of 9"));

    // It can be passed as ever.
    ASSERT_TRUE(Fetch(*game, steering, "padlock"));
    steering.WalkTo(House::KITCHEN_DOOR_WEST);
    ASSERT_TRUE(Fetch(*game, steering, "firstaid"));
    ASSERT_TRUE(Fetch(*game, steering, "water"));
    ASSERT_TRUE(Fetch(*game, steering, "handbook"));
    ASSERT_TRUE(
        Unload(*game, steering, {House::HALL_DOOR_EAST, House::HALL_DOOR_WEST}, House::BEFORE_HATCH, House::HATCH));
    ASSERT_TRUE(Fetch(*game, steering, "torch"));
    ASSERT_TRUE(
        Unload(*game, steering, {House::HALL_DOOR_EAST, House::HALL_DOOR_WEST}, House::BEFORE_HATCH, House::HATCH));
    EXPECT_FALSE(wentBack) << "a second attempt began while the first ran";
    EXPECT_TRUE(ReachDrillStage(*game, Stage::OUTRO, 80));
    EXPECT_EQ(game->TakeStats().errors, 0);
}

TEST_F(DrillPlay, TheFirstMorningBelowTeachesTheRationsBeforeTheRationPageAndNotAfterIt) {
    struct Case {
        const char* locale;
        /// The leaflet's words on what to tap on the ration page.
        const char* lesson;
    };
    for (const Case& c : {Case{"en", "tap a can or a bottle"}, Case{"ja_JP", "缶や瓶をタップ"}}) {
        SCOPED_TRACE(c.locale);
        const TempFolder folder;
        auto game = Launch(folder.Path(), c.locale);
        // Below ground as the drill's run leaves the family there, and as the menu sets the drill up.
        for (const char* command : {
                 "until main_menu 60",
                 R"(set GameSessionData.Setup "Setups/Tutorial/Tutorial")",
                 R"(set GameSessionData.CustomEventsPath "Events/Tutorial")",
                 "set GameSessionData.Alive true",
                 "set GameSessionData.GotToBunker true",
                 R"(set GameSessionData.CollectedItems ["son","food","water","radio","padlock","firstaid","suitcase"])",
                 "load level_survival",
                 "wait 5",
             }) {
            ASSERT_THAT(RunCommand(*game, command), HasSubstr(R"("ok":true)")) << command;
        }
        game->TapWhenReady("JournalOpen");
        game->Wait(1.5);

        const SurvivalControl& shelter = *Scene::Find<SurvivalControl>();
        using State = SurvivalControl::ESurvivalState;
        std::string beforeTheRations;
        for (int page = 0; page < 5 && shelter.State() == State::JOURNAL_STATUS; ++page) {
            beforeTheRations += Shown(*game);
            game->Tap("JournalNext");
            game->Wait(1.5);
        }
        ASSERT_EQ(shelter.State(), State::JOURNAL_RATIONING);
        EXPECT_THAT(beforeTheRations, HasSubstr(c.lesson));

        game->Tap("JournalNext");
        game->Wait(1.5);
        ASSERT_EQ(shelter.State(), State::JOURNAL_EVENT);
        EXPECT_THAT(Shown(*game), Not(HasSubstr(c.lesson))) << "a page after the rations teaches them no more";
        EXPECT_EQ(game->TakeStats().errors, 0);
    }
}

}  // namespace
