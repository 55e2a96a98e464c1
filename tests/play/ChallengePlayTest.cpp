// Every challenge: those below ground chosen and started from the menu, and won by the journal players' play (their
// games are found by `brinkhold-players challenges`); those of a run judged on what was carried down, as the shelter
// judges every run.
#include <gmock/gmock.h>

#include <iostream>
#include <map>
#include <set>

#include "data/items/Item.h"
#include "data/options/Settings.h"
#include "data/profile/Profile.h"
#include "data/session/GameSessionData.h"
#include "data/setups/GameSetup.h"
#include "engine/content/Assets.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "shelter/control/SurvivalControl.h"
#include "scavenge/run/GameFlow.h"
#include "scavenge/run/Watch.h"
#include "tests/play/HousePlay.h"
#include "tests/play/JournalPlay.h"
#include "tests/play/players/JournalPlayers.h"
#include "tests/support/TempFolder.h"
#include "engine/input/Input.h"
#include "scavenge/player/ScavengePlayer.h"
#include "scavenge/player/PlayerMovement.h"
#include "tools/drive/Driver.h"

using namespace engine;

namespace {

class ChallengePlay : public testing::Test {
protected:
    std::unique_ptr<Driver> Launch() {
        data = std::make_unique<TempFolder>();
        auto game = std::make_unique<Driver>(GameOptions{.window = Driver::Offscreen(),
                                                         .dataFolder = data->Path(),
                                                         .seed = 11,
                                                         .calendar = Clock::ParseLocal("2026-06-01T10:20:30"),
                                                         .locale = "en"});
        Service<Renderer>().SetDrawsFrames(false);
        game->Until("main_menu", 40);
        game->Wait(1.5);
        return game;
    }

    /// Chooses the challenge in that slot of that sort from the menu and starts it.
    static void Choose(Driver& game, const std::string& sort, size_t slot) {
        for (const std::string& button :
             {std::string("NewGame"), std::string("ModeChallenges"), sort, "S" + std::to_string(slot),
              std::string("StartGame")}) {
            game.TapWhenReady(button);
            game.Wait(0.6);
        }
    }

    static GameSessionData& Session() { return *GameSessionData::Instance(); }
    static SurvivalControl& Shelter() { return *Scene::Find<SurvivalControl>(); }
    static Profile& Player() { return Settings::Data()->PlayerProfile(); }

    std::unique_ptr<TempFolder> data;
};

TEST_F(ChallengePlay, EverySurvivalChallengeIsChosenFromTheMenuAndStartsWithItsOwnPeopleAndThings) {
    std::set<std::string> challenges;
    {
        auto game = Launch();
        for (const auto& setup : Assets::LoadAll<GameSetup>("DLC/Setups/Challenge/Survival")) {
            challenges.insert(setup->Name());
        }
    }
    ASSERT_GE(challenges.size(), 5U);

    std::set<std::string> started;
    for (size_t slot = 1; slot <= challenges.size(); ++slot) {
        auto game = Launch();
        Choose(*game, "SortSurvival", slot);
        ASSERT_TRUE(game->WaitFor([] { return Scene::Name() == "level_survival"; }, 60)) << slot;
        game->Wait(4);
        const std::string name = Session().SetupOrBlank().Name();
        SCOPED_TRACE(name);
        PlayDayInTheJournal(*game);
        ASSERT_FALSE(Shelter().HasEnded());
        EXPECT_FALSE(Player().WasChallengeCompleted(name)) << "living a day is not winning";
        started.insert(name);
        EXPECT_EQ(game->TakeStats().errors, 0);
    }
    EXPECT_EQ(started, challenges);
}

TEST(ChallengeGames, SurvivalChallengesAreWonByPlayThroughTheJournalAndTheWinIsRecorded) {
    std::vector<DirectedGame> games = ChallengeGames();
    ASSERT_FALSE(games.empty());
    for (DirectedGame& directed : games) {
        const JournalGameResult result = PlayDirectedGame(directed);
        SCOPED_TRACE(directed.game.setup);
        EXPECT_TRUE(Reaches(result, directed.aim)) << "ended by " << result.ending << " on day " << result.days;
        EXPECT_TRUE(result.won);
        EXPECT_TRUE(result.concluded);
        EXPECT_TRUE(result.challengeCompleted) << "the profile holds the challenge as done";
        EXPECT_EQ(result.errors, 0);
    }
}

TEST_F(ChallengePlay, EveryScavengeChallengeIsWonByWalkingItsHouseAndGivesItsHat) {
    struct Challenge {
        std::string reward;
        std::vector<std::string> asked;
        int seconds;
    };
    std::map<std::string, Challenge> challenges;
    {
        auto game = Launch();
        for (const auto& setup : Assets::LoadAll<GameSetup>("DLC/Setups/Challenge/Scavenge")) {
            Challenge& challenge = challenges[setup->Name()];
            challenge.reward = setup->RewardId();
            for (const Ref<Item>& item : setup->CollectItems()) challenge.asked.push_back(item->SurvivalName());
        }
    }
    ASSERT_GE(challenges.size(), 8U);

    std::set<std::string> won;
    for (size_t slot = 1; slot <= challenges.size(); ++slot) {
        auto game = Launch();
        Choose(*game, "SortScavenge", slot);
        ASSERT_TRUE(ReadTheControls(*game)) << slot;
        const std::string name = Session().SetupOrBlank().Name();
        SCOPED_TRACE(name);
        ASSERT_TRUE(challenges.contains(name));
        const auto& [reward, asked, seconds] = challenges[name];
        ASSERT_FALSE(asked.empty());

        const Watch& watch = *Scene::Find<Watch>();
        HouseWalker walker(*game, Steering::Hands::Fingers);
        const HouseWalker::Plan plan = walker.PlanFor(asked);
        ASSERT_FALSE(plan.empty()) << "the house lacks something that the challenge asks for";
        for (const Item* step : plan) {
            if (!HouseWalker::Running()) break;
            fprintf(stderr, "DBG step %s left %d at %g %g\n", step ? step->SurvivalName().c_str() : "hatch", Scene::Find<Watch>()->TimeLeft(), Parent()->GetTransform().Position().x, Parent()->GetTransform().Position().z);
            if (step) {
                ASSERT_TRUE(walker.Fetch(*step)) << step->SurvivalName();
            } else {
                ASSERT_TRUE(walker.Unload());
            }
        }
        // The last thing down ends the run at once.
        if (HouseWalker::Running()) {
            ASSERT_TRUE(walker.Unload());
        }
        ASSERT_TRUE(Scene::Find<GameFlow>()->Terminated()) << "the run goes on with everything down";
        const int left = watch.TimeLeft();
        std::cout << name << ": won with " << left << " of " << watch.GameTime() << " seconds left\n";
        game->Until("level_survival", 30);
        { std::string l; for (auto& c : Session().CollectedItems()) l += c + ","; fprintf(stderr, "DBG collected %s bunker %d alive %d\n", l.c_str(), Session().GotToBunker(), Session().Alive()); }
        game->Wait(6);
        ASSERT_TRUE(Shelter().HasEnded()) << "a run alone ends below ground at once";
        TurnToTheConclusion(*game);
        EXPECT_TRUE(Player().WasChallengeCompleted(name));
        EXPECT_TRUE(Player().IsUnlockAvailable(reward));
        EXPECT_EQ(game->TakeStats().errors, 0);
        won.insert(name);
    }
    EXPECT_EQ(won.size(), challenges.size());
}

}  // namespace
