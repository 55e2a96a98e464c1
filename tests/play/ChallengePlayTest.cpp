// Every challenge chosen and started from the menu: those below ground won by the journal players' play (their games
// are found by `brinkhold-players challenges`), those of a run by walking the house with fingers on the screen and
// carrying down what the challenge asks for before the watch rings.
#include <gmock/gmock.h>

#include <iostream>
#include <map>
#include <set>

#include "data/items/Item.h"
#include "data/options/Settings.h"
#include "data/profile/Profile.h"
#include "data/session/GameSessionData.h"
#include "data/setups/GameSetup.h"
#include "data/text/Localization.h"
#include "engine/content/Assets.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Unicode.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "scavenge/run/GameFlow.h"
#include "scavenge/run/Watch.h"
#include "scavenge/widgets/CollectGUI.h"
#include "scavenge/widgets/CollectItem.h"
#include "shelter/control/SurvivalControl.h"
#include "tests/play/HousePlay.h"
#include "tests/play/JournalPlay.h"
#include "tests/play/players/JournalPlayers.h"
#include "tests/support/TempFolder.h"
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
        for (const std::string& button : {std::string("NewGame"), std::string("ModeChallenges"), sort,
                                          "S" + std::to_string(slot), std::string("StartGame")}) {
            game.TapWhenReady(button);
            game.Wait(0.6);
        }
    }

    /// A scavenge challenge: its prize, and the names of what it asks for.
    struct ScavengeChallenge {
        std::string reward;
        std::vector<std::string> asked;
    };

    /// By the names of the challenges.
    std::map<std::string, ScavengeChallenge> ScavengeChallenges() {
        std::map<std::string, ScavengeChallenge> challenges;
        auto game = Launch();
        for (const auto& setup : Assets::LoadAll<GameSetup>("DLC/Setups/Challenge/Scavenge")) {
            ScavengeChallenge& challenge = challenges[setup->Name()];
            challenge.reward = setup->RewardId();
            for (const Ref<Item>& item : setup->CollectItems()) challenge.asked.push_back(item->SurvivalName());
            EXPECT_FALSE(challenge.asked.empty()) << setup->Name();
        }
        return challenges;
    }

    /// Starts the scavenge challenge in that slot from the menu, and reads the controls.
    std::unique_ptr<Driver> StartScavengeChallenge(size_t slot) {
        auto game = Launch();
        Choose(*game, "SortScavenge", slot);
        EXPECT_TRUE(ReadTheControls(*game)) << slot;
        return game;
    }

    /// The strip along the top shows an icon for each thing asked for, in order, inside the strip.
    static void ExpectTheGoalAlongTheTop(const std::vector<std::string>& asked) {
        const CollectGUI* strip = Scene::Find<CollectGUI>();
        ASSERT_TRUE(strip);
        ASSERT_EQ(strip->Count(), std::ssize(asked));
        const Vec2 room = strip->GetObject().Find<UiRect>()->SizeDelta();
        for (int i = 0; i < strip->Count(); ++i) {
            const CollectItem& icon = *strip->GetItem(i);
            EXPECT_EQ(icon.GetItem()->SurvivalName(), asked[i]);
            const UiRect& place = *icon.GetObject().Find<UiRect>();
            EXPECT_LE(std::abs(place.AnchoredPosition().x) + place.SizeDelta().x / 2, room.x / 2) << asked[i];
            EXPECT_LE(std::abs(place.AnchoredPosition().y) + place.SizeDelta().y / 2, room.y / 2) << asked[i];
        }
    }

    /// Whether the conclusion comes to show its line of that key, which it writes in capitals.
    static bool Concludes(Driver& game, const char* key) {
        const std::string line = ToUpper(Localized(key));
        return game.WaitFor([&] { return game.Shows(line); }, 5);
    }

    /// Walks the plan that brings down things of these names; false when a step fails while the run goes on.
    static bool Bring(HouseWalker& walker, const std::vector<std::string>& names) {
        const HouseWalker::Plan plan = walker.PlanFor(names);
        if (plan.empty()) {
            ADD_FAILURE() << "the house lacks something asked for";
            return false;
        }
        for (const Item* step : plan) {
            if (!HouseWalker::Running()) break;
            if (step ? !walker.Fetch(*step) : !walker.Unload()) {
                ADD_FAILURE() << (step ? "cannot fetch " + step->SurvivalName() : std::string("cannot unload"));
                return false;
            }
        }
        return !HouseWalker::Running() || walker.Unload();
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

TEST_F(ChallengePlay, EveryScavengeChallengeIsWonByWalkingItsHouseFromTheMenuAndGivesItsHat) {
    const std::map<std::string, ScavengeChallenge> challenges = ScavengeChallenges();
    ASSERT_GE(challenges.size(), 8U);

    std::set<std::string> won;
    for (size_t slot = 1; slot <= challenges.size(); ++slot) {
        auto game = StartScavengeChallenge(slot);
        const std::string name = Session().SetupOrBlank().Name();
        SCOPED_TRACE(name);
        ASSERT_TRUE(challenges.contains(name));
        const ScavengeChallenge& challenge = challenges.at(name);
        ExpectTheGoalAlongTheTop(challenge.asked);

        const Watch& watch = *Scene::Find<Watch>();
        HouseWalker walker(*game, Steering::Hands::Fingers);
        ASSERT_TRUE(Bring(walker, challenge.asked));
        // Everything asked for at the hatch ends the run before the watch rings.
        ASSERT_TRUE(HouseWalker::Finished());
        std::cout << name << ": won with " << watch.TimeLeft() << " of " << watch.GameTime() << " seconds left\n";
        // A player must find things too, where this one knows where they lie: it should need no more than three
        // quarters.
        EXPECT_GE(watch.TimeLeft(), watch.GameTime() / 4) << "too little time for a player who has to look";
        game->Until("level_survival", 30);
        game->Wait(6);
        ASSERT_TRUE(Shelter().HasEnded()) << "a run alone ends below ground at once";
        TurnToTheConclusion(*game);
        EXPECT_TRUE(Concludes(*game, "conclusion_challenge_win"));
        EXPECT_TRUE(Player().WasChallengeCompleted(name));
        EXPECT_TRUE(Player().IsUnlockAvailable(challenge.reward));
        EXPECT_EQ(game->TakeStats().errors, 0);
        won.insert(name);
    }
    EXPECT_EQ(won.size(), challenges.size());
}

TEST_F(ChallengePlay, EveryScavengeChallengeIsLostByAPlayerWhoCarriesOneThingDownAtATime) {
    const std::map<std::string, ScavengeChallenge> challenges = ScavengeChallenges();
    for (size_t slot = 1; slot <= challenges.size(); ++slot) {
        auto game = StartScavengeChallenge(slot);
        const std::string name = Session().SetupOrBlank().Name();
        SCOPED_TRACE(name);
        const ScavengeChallenge& challenge = challenges.at(name);

        // In the order of the strip, the nearest of each, and down the hatch with it. The things lie where this seed
        // puts them: where they happen to lie close to the hatch, such a player may yet make it.
        HouseWalker walker(*game, Steering::Hands::Fingers);
        for (const std::string& thing : challenge.asked) {
            const Item* item = HouseWalker::Running() ? HouseWalker::Nearest(thing) : nullptr;
            if (item && walker.Fetch(*item) && HouseWalker::Running()) walker.Unload();
        }
        EXPECT_FALSE(HouseWalker::Finished()) << "the watch should ring first";
        game->Until("level_survival", 60);
        game->Wait(6);
        EXPECT_TRUE(game->Shows("challenge was not met"));
        ASSERT_TRUE(Shelter().HasEnded());
        // The end says that the challenge was not met, whether or not the parent got down.
        TurnToTheConclusion(*game);
        EXPECT_TRUE(Concludes(*game, "conclusion_challenge_fail"));
        EXPECT_FALSE(Player().WasChallengeCompleted(name));
        EXPECT_FALSE(Player().IsUnlockAvailable(challenge.reward));
        EXPECT_EQ(game->TakeStats().errors, 0);
    }
}

TEST_F(ChallengePlay, AScavengeChallengeRunOutWithOneThingShortIsLostDownTheHatch) {
    const std::map<std::string, ScavengeChallenge> challenges = ScavengeChallenges();
    auto game = StartScavengeChallenge(1);
    const std::string name = Session().SetupOrBlank().Name();
    SCOPED_TRACE(name);
    const ScavengeChallenge& challenge = challenges.at(name);
    std::vector<std::string> allButOne = challenge.asked;
    allButOne.pop_back();

    HouseWalker walker(*game, Steering::Hands::Fingers);
    ASSERT_TRUE(Bring(walker, allButOne));
    EXPECT_FALSE(HouseWalker::Finished());
    // By the hatch until the watch rings. Below ground a card says that the challenge was not met, and shows the one
    // thing that stayed upstairs.
    game->Until("level_survival", 90);
    EXPECT_TRUE(Session().GotToBunker());
    game->Wait(6);
    EXPECT_TRUE(game->Shows(Localized("srv_run_challenge_missing")));
    EXPECT_FALSE(game->Shows("never made it down the hatch"));
    const Object* row = Scene::Find("LostRun/Card/Missing");
    ASSERT_TRUE(row && row->IsActiveInScene());
    std::vector<std::string> shown;
    for (const Object* icon : row->Children()) {
        if (icon->IsActiveInScene()) shown.push_back(icon->Find<UiImage>()->SpriteName());
    }
    EXPECT_THAT(shown, testing::ElementsAre(Session().SetupOrBlank().CollectItems().back()->IconName()));
    ASSERT_TRUE(Shelter().HasEnded());
    TurnToTheConclusion(*game);
    EXPECT_TRUE(Concludes(*game, "conclusion_challenge_fail"));
    EXPECT_FALSE(Player().WasChallengeCompleted(name));
    EXPECT_FALSE(Player().IsUnlockAvailable(challenge.reward));
    EXPECT_EQ(game->TakeStats().errors, 0);
}

}  // namespace
