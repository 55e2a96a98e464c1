// Whole games from an empty data folder, played by taps and keys alone: the menu, the house, the shelter and the end.
#include <gmock/gmock.h>

#include <algorithm>

#include "data/items/Item.h"
#include "data/session/GameSessionData.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "scavenge/player/PlayerInventory.h"
#include "scavenge/player/PlayerMovement.h"
#include "scavenge/player/ScavengePlayer.h"
#include "scavenge/run/GameFlow.h"
#include "scavenge/run/ShelterInventory.h"
#include "scavenge/tutorial/ScavengeTutorialDriver.h"
#include "screens/pause/PauseMenuControl.h"
#include "shelter/control/SurvivalControl.h"
#include "tests/play/HousePlay.h"
#include "tests/play/JournalPlay.h"
#include "tests/scavenge/player/Steering.h"
#include "tests/scavenge/support/Houses.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Driver.h"

using namespace engine;

namespace {

/// With this seed a full game is played in the cottage.
constexpr std::uint32_t COTTAGE_SEED = 5;

class WholeGame : public testing::Test {
protected:
    /// Skips the GL work of the frames, which the software renderer would make the slowest part by far.
    std::unique_ptr<Driver> Launch() { return Launch(data.Path()); }
    static std::unique_ptr<Driver> Launch(const std::filesystem::path& folder, std::uint32_t seed = COTTAGE_SEED) {
        auto game = std::make_unique<Driver>(GameOptions{.window = Driver::Offscreen(),
                                                         .dataFolder = folder,
                                                         .seed = seed,
                                                         .calendar = Clock::ParseLocal("2026-06-01T10:20:30"),
                                                         .locale = "en"});
        Service<Renderer>().SetDrawsFrames(false);
        return game;
    }

    static void ToMenu(Driver& game) {
        game.Until("main_menu", 40);
        game.Wait(1.5);
    }

    /// Taps through the menu's panels, one button after another.
    static void TapThrough(Driver& game, std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            game.TapWhenReady(button);
            game.Wait(0.6);
        }
    }

    static GameSessionData& Session() { return *GameSessionData::Instance(); }
    static SurvivalControl& Shelter() { return *Scene::Find<SurvivalControl>(); }

    /// Waits for the house, and for the watch to start once the controls have been read.
    static void EnterHouse(Driver& game) {
        ASSERT_TRUE(ReadTheControls(game));
        ASSERT_TRUE(game.WaitFor([] { return Scene::Find<GameFlow>()->GameRunning(); }, 30));
    }

    /// In the cottage: picks up the nearest light thing in the living room and carries it down the hatch.
    static void FetchOneThingToTheHatch(Driver& game) {
        Steering steering([&game] { game.Frames(1); }, &Parent);
        const std::vector<Item*> finds = Cottage::LivingRoomFinds(Parent()->GetTransform().Position());
        ASSERT_FALSE(finds.empty());
        ASSERT_TRUE(Fetch(game, steering, finds.front()->GetObject()));
        EXPECT_TRUE(Unload(game, steering, {Cottage::LIVING_ROOM_DOOR, Cottage::HALL_DOOR}, Cottage::BEFORE_HATCH,
                           Cottage::HATCH));
    }

    /// Past the end's last page to the conclusion, and from there back to the menu.
    static void FinishGame(Driver& game) {
        TurnToTheConclusion(game);
        game.Wait(2);
        EXPECT_TRUE(game.Shows("Tap to go back to the menu"));
        game.Tap(Vec2{640, 360});
        game.Until("main_menu", 10);
    }

    TempFolder data;
};

TEST_F(WholeGame, AFullGameGoesFromTheMenuThroughTheHouseAndTheShelterToTheEndAndContinuesAfterAQuit) {
    int day = 0;
    {
        auto game = Launch();
        ToMenu(*game);
        EXPECT_FALSE(game->FindTarget("ContinueGame")) << "nothing to continue in an empty folder";
        TapThrough(*game, {"NewGame", "ModeClassic", "ModeFull", "StartGame"});
        EnterHouse(*game);
        ASSERT_EQ(Scene::Name(), "house_1") << "the seed picks the cottage";
        game->PressKey(Key::Escape);
        game->Wait(0.6);
        EXPECT_TRUE(game->Shows("Paused"));
        game->TapWhenReady("Resume");
        game->Wait(0.6);
        FetchOneThingToTheHatch(*game);
        game->Until("level_survival", 90);
        EXPECT_TRUE(Session().GotToBunker());
        EXPECT_EQ(Session().CollectedItems().size(), 1u);

        game->Wait(4);
        EXPECT_TRUE(game->Shows("Day 1") || game->FindTarget("JournalOpen"));
        for (int played = 0; played < 2; ++played) PlayDayInTheJournal(*game);
        day = Session().DaysSurvived();
        EXPECT_EQ(day, 3);
        EXPECT_EQ(game->TakeStats().errors, 0);

        TapThrough(*game, {"Pause", "Leave"});
        game->Until("main_menu", 20);
    }

    auto game = Launch();
    ToMenu(*game);
    game->TapWhenReady("ContinueGame");
    game->Until("level_survival", 30);
    game->Wait(4);
    EXPECT_EQ(Session().DaysSurvived(), day);
    // Left without food or drink to speak of, the parent does not last for ever.
    for (int played = 0; played < 30 && !Shelter().HasEnded(); ++played) PlayDayInTheJournal(*game);
    ASSERT_TRUE(Shelter().HasEnded());
    game->Wait(6);
    FinishGame(*game);
    EXPECT_FALSE(game->FindTarget("ContinueGame")) << "an ended game cannot be continued";
    EXPECT_EQ(game->TakeStats().errors, 0);
}

TEST_F(WholeGame, TheTutorialIsPlayedThroughItsHouseAndItsDrillBackToTheMenu) {
    using Stage = ScavengeTutorialDriver::ETutorialStage;
    auto game = Launch();
    ToMenu(*game);
    TapThrough(*game, {"NewGame", "ModeClassic", "ModeTutorial", "StartGame"});
    Steering steering([&game] { game->Frames(1); }, &Parent);
    ASSERT_TRUE(PlayTheDrillToItsPractice(*game, steering));

    // The practice against the watch: the first is let run out and the house is put back, the second is played.
    game->Wait(100);
    ASSERT_TRUE(game->WaitFor([] { return !Parent()->Find<PlayerMovement>()->IsBlocked(); }, 40));
    ASSERT_TRUE(Fetch(*game, steering, "radio"));
    ASSERT_TRUE(Fetch(*game, steering, "padlock"));
    steering.WalkTo(TutorialHouse::KITCHEN_DOOR_WEST);
    ASSERT_TRUE(Fetch(*game, steering, "firstaid"));
    ASSERT_TRUE(Fetch(*game, steering, "water"));
    const auto unload = [&] {
        return Unload(*game, steering, {TutorialHouse::HALL_DOOR_EAST, TutorialHouse::HALL_DOOR_WEST},
                      TutorialHouse::BEFORE_HATCH, TutorialHouse::HATCH);
    };
    ASSERT_TRUE(unload());
    ASSERT_TRUE(Fetch(*game, steering, "handbook"));
    ASSERT_TRUE(Fetch(*game, steering, "torch"));
    ASSERT_TRUE(unload());
    ASSERT_TRUE(ReachDrillStage(*game, Stage::OUTRO, 80));
    game->Until("level_survival", 60);
    EXPECT_TRUE(Session().GotToBunker());

    // The drill below ground: a week of practice days to the all-clear, and then the menu.
    game->Wait(4);
    for (int day = 0; day < 12 && !Shelter().HasEnded(); ++day) PlayDayInTheJournal(*game);
    ASSERT_TRUE(Shelter().HasEnded());
    game->Wait(6);
    for (int step = 0; step < 30 && Scene::Name() == "level_survival"; ++step) {
        for (const char* button : {"JournalOpen", "JournalNext"}) {
            if (game->FindTarget(button)) game->Tap(button);
        }
        game->Wait(0.5);
    }
    game->Until("main_menu", 20);
    EXPECT_EQ(game->TakeStats().errors, 0);
}

TEST_F(WholeGame, EachOtherKindOfGameStartsFromTheMenuAndPlaysToItsEndOrThroughADay) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> buttons;
        bool house;
        /// Whether the shelter ends the game at once: after a run alone, or when the parent stayed in the house.
        bool endsAtOnce;
    };
    const Case cases[] = {
        {"scavenge", {"NewGame", "ModeClassic", "ModeScavenge", "StartGame"}, true, true},
        {"survival", {"NewGame", "ModeClassic", "ModeSurvival", "StartGame"}, false, false},
        {"scavenge challenge", {"NewGame", "ModeChallenges", "SortScavenge", "S1", "StartGame"}, true, true},
        {"survival challenge", {"NewGame", "ModeChallenges", "SortSurvival", "S1", "StartGame"}, false, false},
        // The story asks, once, that the player agree to its diary of the run.
        {"scenario",
         {"NewGame", "ModeClassic", "ModeScenario", "StartGame", "First/Switch", "Second/Switch", "Confirm"},
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder empty;
        auto game = Launch(empty.Path());
        ToMenu(*game);
        TapThrough(*game, c.buttons);
        if (c.house) {
            EnterHouse(*game);
            // The parent stands where the run began until the watch rings.
        }
        game->Until("level_survival", 120);
        game->Wait(4);
        EXPECT_EQ(Shelter().HasEnded(), c.endsAtOnce);
        if (c.endsAtOnce) {
            FinishGame(*game);
        } else {
            const int day = Session().DaysSurvived();
            PlayDayInTheJournal(*game);
            EXPECT_EQ(Session().DaysSurvived(), day + 1);
            TapThrough(*game, {"Pause", "Leave"});
            game->Until("main_menu", 20);
        }
        EXPECT_EQ(game->TakeStats().errors, 0);
    }
}

TEST_F(WholeGame, ThePauseMenuResumesRestartsAndLeavesBothPhases) {
    const auto paused = [] { return Scene::Find<PauseMenuControl>()->Paused(); };
    auto game = Launch();
    ToMenu(*game);
    TapThrough(*game, {"NewGame", "ModeClassic", "ModeScavenge", "StartGame"});
    EnterHouse(*game);

    game->PressKey(Key::Escape);
    game->Wait(0.6);
    ASSERT_TRUE(paused());
    game->TapWhenReady("Resume");
    game->Wait(0.6);
    EXPECT_FALSE(paused());

    // Starting again is a new run in a new copy of the house, with the whole minute.
    const Ref<GameFlow> firstRun = Scene::Find<GameFlow>();
    game->PressKey(Key::Escape);
    game->Wait(0.6);
    game->TapWhenReady("Card/Restart");  // not the run's own ring, which is held to start again
    ASSERT_TRUE(game->WaitFor([&firstRun] { return !firstRun && InHouse() && Scene::Find<GameFlow>(); }, 30));
    EnterHouse(*game);
    EXPECT_FALSE(paused());

    game->PressKey(Key::Escape);
    game->Wait(0.6);
    game->TapWhenReady("Leave");
    game->Until("main_menu", 20);
    game->Wait(1.5);

    TapThrough(*game, {"NewGame", "ModeClassic", "ModeSurvival", "StartGame"});
    game->Until("level_survival", 30);
    game->Wait(4);
    TapThrough(*game, {"Pause"});
    ASSERT_TRUE(paused());
    TapThrough(*game, {"Resume"});
    EXPECT_FALSE(paused());
    EXPECT_FALSE(Shelter().HasEnded());
    TapThrough(*game, {"Pause", "Leave"});
    game->Until("main_menu", 20);
    EXPECT_EQ(game->TakeStats().errors, 0);
}

}  // namespace

TEST_F(WholeGame, ARunLostUpstairsSaysSoInTheShelterAndAtTheEnd) {
    auto game = Launch();
    ToMenu(*game);
    TapThrough(*game, {"NewGame", "ModeClassic", "ModeFull", "StartGame"});
    ASSERT_TRUE(ReadTheControls(*game));
    // Before the siren the watch counts down to it, and Space takes nothing and says why.
    ASSERT_FALSE(Scene::Find<GameFlow>()->GameRunning());
    EXPECT_TRUE(game->Shows("Siren in"));
    game->PressKey(Key::Space);
    game->Wait(0.4);
    EXPECT_TRUE(game->Shows("The siren hasn't sounded yet"));

    // The father stands about upstairs until the watch rings: the shelter stays empty and says why, and the end is
    // that of a whole story that did not end well.
    ASSERT_TRUE(game->WaitFor([] { return Scene::Name() == "level_survival"; }, 120));
    ASSERT_TRUE(game->WaitFor([&game] { return game->Shows("Burrel never made it down the hatch."); }, 10));
    TurnToTheConclusion(*game);
    game->Wait(3);
    EXPECT_TRUE(game->Shows("IT DID NOT END WELL."));
}
