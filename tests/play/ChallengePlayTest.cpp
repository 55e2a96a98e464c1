// Every challenge: those below ground chosen and started from the menu, and won by the journal players' play (their
// games are found by `brinkhold-players challenges`); those of a run judged on what was carried down, as the shelter
// judges every run.
#include <gmock/gmock.h>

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
#include "tests/play/JournalPlay.h"
#include "tests/play/players/JournalPlayers.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Commands.h"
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

    static void Run(Driver& game, const std::string& command) {
        EXPECT_THAT(RunCommand(game, command), testing::HasSubstr(R"("ok":true)")) << command;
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
        for (const std::string& button :
             {std::string("NewGame"), std::string("ModeChallenges"), std::string("SortSurvival"),
              "S" + std::to_string(slot), std::string("StartGame")}) {
            game->TapWhenReady(button);
            game->Wait(0.6);
        }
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

TEST_F(ChallengePlay, EverySurvivalChallengeIsWonByPlayThroughTheJournalAndTheWinAndItsHatAreRecorded) {
    std::set<std::string> challenges;
    {
        auto game = Launch();
        for (const auto& setup : Assets::LoadAll<GameSetup>("DLC/Setups/Challenge/Survival")) {
            challenges.insert("DLC/Setups/Challenge/Survival/" + setup->Name());
        }
    }
    std::vector<DirectedGame> games = ChallengeGames();
    std::set<std::string> won;
    for (DirectedGame& directed : games) {
        SCOPED_TRACE(directed.game.setup);
        // A change to the events shared with other games may lose a seed, but seldom all of them.
        EXPECT_GE(directed.seeds.size(), 3U);
        const JournalGameResult result = PlayDirectedGame(directed);
        EXPECT_TRUE(Reaches(result, directed.aim))
            << "ended by " << result.ending << " on day " << result.days << " of seed " << directed.game.seed;
        EXPECT_TRUE(result.won);
        EXPECT_TRUE(result.concluded) << "the conclusion agrees on the days and the verdict";
        EXPECT_TRUE(result.challengeCompleted) << "the profile holds the challenge as done";
        EXPECT_TRUE(result.prizeWon) << "the challenge's hat is the family's to wear";
        EXPECT_EQ(result.errors, 0);
        if (result.won) won.insert(directed.game.setup);
    }
    EXPECT_EQ(won, challenges);
}

TEST_F(ChallengePlay, EveryScavengeChallengeIsWonWithWhatItAsksForAndGivesItsHat) {
    struct Challenge {
        std::string name;
        std::string reward;
        std::vector<std::string> asked;
    };
    std::vector<Challenge> challenges;
    {
        auto game = Launch();
        for (const auto& setup : Assets::LoadAll<GameSetup>("DLC/Setups/Challenge/Scavenge")) {
            Challenge& challenge = challenges.emplace_back(Challenge{setup->Name(), setup->RewardId(), {}});
            for (const Ref<Item>& item : setup->CollectItems()) challenge.asked.push_back(item->SurvivalName());
        }
    }
    ASSERT_GE(challenges.size(), 8U);
    for (const auto& [name, reward, asked] : challenges) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(asked.empty());
        // One thing short loses; everything asked for wins, and the hat is the family's.
        for (const bool complete : {false, true}) {
            auto game = Launch();
            std::vector<std::string> carried = asked;
            if (!complete) carried.pop_back();
            std::string list;
            for (const std::string& name : carried) list += (list.empty() ? "\"" : ",\"") + name + "\"";
            Run(*game, "set GameSessionData.Setup \"DLC/Setups/Challenge/Scavenge/" + name + "\"");
            Run(*game, R"(set GameSessionData.Difficulty "NORMAL")");
            Run(*game, "set GameSessionData.Alive true");
            Run(*game, "set GameSessionData.GotToBunker true");
            Run(*game, "set GameSessionData.CollectedItems [" + list + "]");
            Run(*game, "load level_survival");
            game->Wait(6);
            ASSERT_TRUE(Shelter().HasEnded()) << "a run alone ends below ground at once";
            TurnToTheConclusion(*game);
            EXPECT_EQ(Player().WasChallengeCompleted(name), complete);
            EXPECT_EQ(Player().IsUnlockAvailable(reward), complete);
            EXPECT_EQ(game->TakeStats().errors, 0);
        }
    }
}

}  // namespace
