/*
 * Plays whole shelter games, from entering the shelter to the scene that follows the ending, with
 * saves, continued games, expeditions and the drill on the way. A typical test writes its event
 * days as content, sets up a run, enters the shelter and waits for the morning, and only then
 * changes state or calls PlayDay. What is chosen on one day takes effect in the night, so results
 * are read after the next PlayDay. Leaving the shelter takes game time and sometimes steps through
 * the journal, hence the waits and the bounded loops after an ending.
 */
#include <filesystem>
#include <functional>

#include <gmock/gmock.h>

#include "data/Tags.h"
#include "data/text/Localization.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Format.h"
#include "screens/menu/RatePanel.h"
#include "shelter/journal/SurvivalGUI.h"
#include "tests/shelter/support/ShelterGameTest.h"
#include "tests/support/LogCapture.h"

namespace {

class DayLoopTest : public ShelterGameTest {
protected:
    // This is the folder that WriteDay writes to, so the two paths must stay the same. The drill
    // test replaces it with its own events.
    DayLoopTest() { Session().SetCustomEventsPath("Test/Days"); }

    /// The custom queue gives these, one a day, in the order of their names.
    void WriteDay(std::string_view name, std::string_view fields) {
        // The fields are pasted in without indentation, so they must be top-level keys, one to a
        // line. An empty string gives a day that has only its type and name.
        WriteContent(fmt::format("resources/Test/Days/{}.yaml", name),
                     fmt::format("type: SurvivalEvent\n_name: {}\n{}\n", name, fields));
    }

    static bool SaveExists() { return std::filesystem::exists(DataFile(Tags::SAVEFILE)); }
    static std::string SceneName() { return engine::Scene::Name(); }

    /// As after the program was closed and started again: the saved game continued, up to its morning.
    void Continue() {
        // The order matters: the services must be up again before the session is used, and the
        // session must know that it is to load before the shelter is entered.
        Reboot();
        StartServices();
        Session().SetToLoad(true);
        EnterShelter();
        WaitForMorning();
    }
};

}  // namespace

TEST_F(DayLoopTest, AGameRunsFromTheRunThroughItsDaysToItsEndAndSavesEachMorning) {
    WriteDay("Day1", "_description: [srv_day_one]");
    WriteDay("Day2", "_yesAndNoDecision: true\n_successEffects: [{_action: SET_FLAG, _target: SaidYes, _value: 1}]");
    WriteDay("Day3", "_successEffects: [{_action: FAIL_GOAL, _value: 1, _description: srv_raiders_won}]");
    SetUpFamilyRun();
    EnterShelter();
    WaitForMorning();
    EXPECT_EQ(Control().State(), State::SCENE_PREVIEW);
    EXPECT_EQ(Session().DaysSurvived(), 1);
    EXPECT_FLOAT_EQ(Rations().Food(), 2);
    EXPECT_EQ(Control().Headcount(), 4);
    EXPECT_TRUE(SaveExists());

    PlayDay();
    EXPECT_EQ(Session().DaysSurvived(), 2);
    EXPECT_EQ(Events().CurrentEvent()->Name(), "Day2");
    EXPECT_EQ(Events().SurvivalEventType(), ESurvivalEventType::YES_NO_EVENT);
    // The question is answered with yes on the way: the flag from its success effects is set and
    // the count of yes decisions goes to 1.
    PlayDay();
    EXPECT_TRUE(Events().Flags().Bool("SaidYes"));
    EXPECT_EQ(Events().YesDecisions(), 1);
    PlayDay();

    // The third night ended the game: its last page is written and the save is gone.
    EXPECT_TRUE(Control().HasEnded());
    EXPECT_TRUE(Events().GoalFailed());
    EXPECT_EQ(Events().Resolution(), EGameResolution::RAIDERS);
    EXPECT_FALSE(SaveExists());
    // The count starts at 1 on the first morning, and three played days bring it to 4.
    EXPECT_EQ(Player().GetRecord<int>(Tags::RECORD_LONGEST_SURVIVAL), 4);

    // Each push takes one step through the closing pages. The limit of 30 steps, 15 seconds of
    // game time, lets a game that is stuck fail on the scene's name below instead of looping for
    // ever.
    for (int step = 0; step < 30 && SceneName() == "shelter_test"; ++step) {
        Control().PushState();
        Wait(0.5f);
    }
    Wait(3);
    EXPECT_EQ(SceneName(), "conclusion");
    // The shelter scene is gone by now, so the outcome is read from the session, which carries it
    // over to the next scene.
    EXPECT_TRUE(Session().Conclusion().GoalFailed());
    EXPECT_TRUE(Session().Conclusion().HasSurvived("son"));
}

TEST_F(DayLoopTest, TheLastPageTellsTheDayThenTheDeathsOfDaughterSonMomAndDadThenTheEnding) {
    // The first evening's choice is told on the next page, which is the last: the whole family dies in the night.
    WriteDay("Day1", "_successEffects: [{_action: SET_FLAG, _target: Told, _value: 1, _description: srv_raiders_won}]");
    SetUpFamilyRun();
    EnterShelter();
    WaitForMorning();
    // The members die in another order than the page names them (dad, son, mom, daughter against
    // daughter, son, mom, dad), so a page that merely followed the order of the deaths would fail.
    Member("dad").SetDead(EDeathReason::HUNGER);
    Member("son").SetDead(EDeathReason::THIRST);
    Member("mom").SetDead(EDeathReason::THIRST);
    Member("daughter").SetDead(EDeathReason::SICKNESS);
    PlayDay();
    Wait(3);
    ASSERT_TRUE(Events().Flags().Bool("Told"));
    ASSERT_TRUE(Control().HasEnded());
    const std::string page = Control().TheSurvivalGUI().StatusText();
    const std::string inOrder[] = {"srv_raiders_won",
                                   "srv_status_daughter_dead_sick",
                                   "srv_status_son_dead_thirsty",
                                   "srv_status_mom_dead_thirsty",
                                   "srv_status_dad_dead_hungry",
                                   engine::Format(Localized("srv_outro_dayssurvived"), Session().DaysSurvived())};
    // Each search starts where the last text was found, so a text that stands too early on the
    // page counts as missing. A miss leaves the position alone, and the remaining texts are still
    // checked.
    std::size_t at = 0;
    for (const std::string& said : inOrder) {
        const std::size_t found = page.find(said, at);
        EXPECT_NE(found, std::string::npos) << said << " after " << at << " in " << page;
        if (found != std::string::npos) at = found;
    }
}

TEST_F(DayLoopTest, AContinuedGameIsTheSameMorningWithEverythingThatWasUnderWay) {
    WriteDay("Day1", "");
    WriteDay("Day2",
             "_forceRecountItems: true\n_eventInitializers: [{_initializerType: TRADE_BARTER, "
             "_parameters: ['2', srv_trade_line, gasmask, padlock, cards, checkers]}]\n");
    WriteDay("Later", "_delayedEffects: [{_action: SET_FLAG, _target: Arrived, _value: 1, _delay: 2}]\n");
    SetUpFamilyRun();
    EnterShelter();
    WaitForMorning();
    PlayDay();
    ASSERT_EQ(Events().CurrentEvent()->Name(), "Day2");

    // What is under way on the second morning: a countdown, a member away, something to come, a trade on offer.
    Events().StartCountdown(12);
    // The effect has a delay of 2 and the event is run for day 2, so the flag is due on day 4,
    // which is the second PlayDay after the game is continued.
    Events().ExecuteEvent(Events().FindEvent("Later"), 2);
    Member("son").GoOnExpedition(4, 4, true, true, true);
    Events().SetCurrentExpeditionChar(&Member("son"));
    Member("mom").SetHurt(true);
    Rations().SetFood(1.5f);
    // The morning's own save was written before these changes, so the game is saved again by hand.
    Session().Save(&Control());
    // The trade's items are kept as text flags that begin with the event's name. Comparing them
    // after the continue shows that the same offer came back and was not drawn anew.
    const std::string offered = Events().Flags().Text("Day2BarterOffered0");
    const std::string asked = Events().Flags().Text("Day2BarterRequired1");
    const std::vector<std::string> scheduled = Events().GetScheduledEventsList();

    Continue();
    EXPECT_EQ(Session().DaysSurvived(), 2);
    ASSERT_NE(Events().CurrentEvent(), nullptr);
    EXPECT_EQ(Events().CurrentEvent()->Name(), "Day2");
    EXPECT_EQ(Events().SurvivalEventType(), ESurvivalEventType::ITEM_EVENT);
    EXPECT_EQ(Events().CurrentEvent()->ItemCount(), 2);
    EXPECT_EQ(Events().Flags().Text("Day2BarterOffered0"), offered);
    EXPECT_EQ(Events().Flags().Text("Day2BarterRequired1"), asked);
    EXPECT_EQ(Events().GetScheduledEventsList(), scheduled);
    EXPECT_EQ(Events().EndCountdown(), 12);
    EXPECT_FLOAT_EQ(Rations().Food(), 1.5f);
    EXPECT_TRUE(Member("mom").Hurt());
    EXPECT_TRUE(Member("son").AwayOnExpedition());
    // Member looks the son up again here, so the explorer must point at the member of the newly
    // entered shelter, not just carry the right name.
    EXPECT_EQ(Events().CurrentExpeditionChar(), &Member("son"));
    // Four members less the son, who is away.
    EXPECT_EQ(Control().Headcount(), 3);

    // The next day runs on from there, and what was to come comes.
    PlayDay();
    EXPECT_EQ(Session().DaysSurvived(), 3);
    // The countdown was saved at 12 and loses one with each day played.
    EXPECT_EQ(Events().EndCountdown(), 11);
    PlayDay();
    EXPECT_TRUE(Events().Flags().Bool("Arrived"));
}

TEST_F(DayLoopTest, ADamagedSaveGoesBackToTheMenuWithoutPlayingTheShelter) {
    WriteData(Tags::SAVEFILE, "not a saved game");
    Session().SetToLoad(true);
    // The capture must exist before the shelter is entered, since that is when the save is read
    // and the warning is logged.
    LogCapture log;
    EnterShelter();
    Frames(3);
    EXPECT_EQ(SceneName(), "main_menu");
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("damaged")));
}

TEST_F(DayLoopTest, AGameThatCannotGoOnEndsAtOnceAndLeavesAnotherGamesSaveAlone) {
    // The first test shows that a game which saved removes its file when it ends. This one ends
    // before its first morning, so the file it finds here must still be there afterwards.
    WriteData(Tags::SAVEFILE, "another game");
    SetUpFamilyRun(EGameType::SCAVENGE);
    EnterShelter();
    Wait(5);
    EXPECT_TRUE(Control().HasEnded());
    EXPECT_EQ(Session().DaysSurvived(), 1);
    EXPECT_TRUE(SaveExists());
    // The journal never opens after a run alone.
    Control().PushState();
    Wait(4);
    EXPECT_EQ(SceneName(), "conclusion");
}

TEST_F(DayLoopTest, EachEndingIsReachedAndJudged) {
    // One way to end a game. The function end runs on the first morning and either forces the
    // ending or only sets up its cause. The flag won also decides whether the count of wins rises
    // and whether the menu is to look at it.
    struct Case {
        const char* name;
        EGameType type;
        std::function<void()> end;
        bool won;
        EGameResolution resolution;
    };
    const std::vector<Case> cases = {
        {"rocket", EGameType::FULL, [] { Control().ForceEnd(EGameResolution::ROCKET, ""); }, true,
         EGameResolution::ROCKET},
        {"raiders", EGameType::FULL, [] { Control().ForceEnd(EGameResolution::RAIDERS, ""); }, false,
         EGameResolution::RAIDERS},
        {"absence", EGameType::FULL, [] { Control().ForceEnd(EGameResolution::ABSENCE_ARMY, "AbsenceArmy"); }, false,
         EGameResolution::ABSENCE_ARMY},
        {"parents dead", EGameType::FULL,
         [] {
             Member("dad").SetDead(EDeathReason::HUNGER);
             Member("mom").SetDead(EDeathReason::THIRST);
         },
         false, EGameResolution::NONE},
        // A survival challenge is won by its goal, not by being played.
        {"challenge lost", EGameType::CHALLENGE_SURVIVAL,
         [] {
             Member("dad").SetGone(true);
             Member("mom").SetGone(true);
         },
         false, EGameResolution::NONE},
        // The raiders' countdown runs out overnight, and their assault comes the next morning.
        {"assault", EGameType::FULL, [] { Events().StartCountdown(1); }, false, EGameResolution::RAIDERS},
        {"challenge won", EGameType::CHALLENGE_SURVIVAL, [] { Control().ForceEnd(EGameResolution::ARMY_RESCUE, ""); },
         true, EGameResolution::ARMY_RESCUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts a run of its own, but the preferences and the rating flag outlast it,
        // so both are dealt with before the ending is brought about.
        SetUpFamilyRun(c.type);
        EnterShelter();
        WaitForMorning();
        // Only the difference counts: after the rocket case the total is one higher for all the
        // cases that follow.
        const int wins = engine::Service<engine::Preferences>().GetInt("totalWins");
        // A win sets this flag. Without the reset, the true left by the rocket case would show up
        // in the raiders case, which expects false.
        AskForRatingManager::SetShouldCheckAskConditions(false);
        c.end();
        // Endings differ in how long they take: a forced one may need no further day, while the
        // assault needs a night for the countdown and then a morning. The check before each day
        // keeps the loop from playing on after the end.
        for (int day = 0; day < 3 && !Control().HasEnded(); ++day) PlayDay();
        Wait(6);
        EXPECT_TRUE(Control().HasEnded());
        EXPECT_EQ(Events().GoalAchieved(), c.won);
        EXPECT_EQ(Events().Resolution(), c.resolution);
        EXPECT_EQ(engine::Service<engine::Preferences>().GetInt("totalWins"), wins + (c.won ? 1 : 0));
        EXPECT_EQ(AskForRatingManager::ShouldCheckAskConditions(), c.won) << "the menu looks at the wins next time";
    }
}

TEST_F(DayLoopTest, TheRatingTestPretendsThreeWinsForTheMenuToLookAt) {
    SetUpFamilyRun();
    EnterShelter();
    // The flag is shared by the whole program. It is cleared here so that a true can only come
    // from TestRating, and cleared again at the end so that it does not reach other tests.
    AskForRatingManager::SetShouldCheckAskConditions(false);
    Control().TestRating();
    EXPECT_EQ(engine::Service<engine::Preferences>().GetInt("totalWins"), 3);
    EXPECT_TRUE(AskForRatingManager::ShouldCheckAskConditions());
    AskForRatingManager::SetShouldCheckAskConditions(false);
}

TEST_F(DayLoopTest, NobodyElseLeavesWhileSomebodyIsAwayAndAnEndingStandsOnceMade) {
    SetUpFamilyRun();
    EnterShelter();
    WaitForMorning();
    Member("son").GoOnExpedition(5, 5, true, true, false);
    Events().SetCurrentExpeditionChar(&Member("son"));
    // Chosen on a day that offered no expedition: the panel's choice must not send a second member away.
    Events().SetLastExpeditionChar(&Member("daughter"));
    // Running a day without naming an event leaves no current event, which is the situation this
    // test needs; the assertion below makes sure of it.
    Events().ExecuteEvent(Session().DaysSurvived());
    ASSERT_EQ(Events().CurrentEvent(), nullptr);
    PlayDay();
    EXPECT_FALSE(Member("daughter").AwayOnExpedition());
    EXPECT_TRUE(Member("son").AwayOnExpedition());

    // Both the ending and the exit are asked for twice. The first ending stands, so the resolution
    // stays ROCKET although RAIDERS follows, and the second exit leaves the state at END.
    Control().ForceEnd(EGameResolution::ROCKET, "");
    Control().ForceEnd(EGameResolution::RAIDERS, "");
    Control().RunExit(true);
    Control().RunExit(true);
    EXPECT_EQ(Events().Resolution(), EGameResolution::ROCKET);
    EXPECT_EQ(Control().State(), State::END);
    Wait(4);
    EXPECT_EQ(SceneName(), "conclusion");
}

TEST_F(DayLoopTest, AParentWhoNeverReachedTheShelterEndsTheGameBeforeItsFirstDay) {
    SetUpFamilyRun();
    // These must come after the run is set up and before the shelter is entered, because the game
    // is judged on entry.
    Session().SetAlive(false);
    Session().SetGotToBunker(false);
    EnterShelter();
    Wait(5);
    EXPECT_TRUE(Control().HasEnded());
    // The count starts at 1, so 1 means that no day was played.
    EXPECT_EQ(Session().DaysSurvived(), 1);
    EXPECT_THAT(Session().Conclusion().Parameters(), testing::Contains("late"));
    // Nobody is left to read the journal: the step from the room leaves at once.
    Control().PushState();
    Wait(4);
    EXPECT_EQ(SceneName(), "conclusion");
}

TEST_F(DayLoopTest, ANewShelterIsStockedWithEachCanAndBottleOnce) {
    // More draws than there are belongings, so that cans and bottles come up among them.
    WriteContent("resources/Test/Setups/Stocked.yaml",
                 "type: GameSetup\n_gameType: FULL\n"
                 "_difficulties: {_easy: {_itemsCollected: 14, _foodCollected: 1, _waterCollected: 2}}\n");
    SetUpRun({"mom"});
    Session().SetSetup(engine::Assets::Load<GameSetup>("Test/Setups/Stocked"));
    Session().SetDifficulty(EGameDifficulty::EASY);
    EnterShelter();

    // Counts how often a name was drawn. With two cans drawn, the stock must be 1 + 2 = 3, the
    // fixed can and the two drawn ones; counting them twice would give 5.
    const auto drawn = [](const char* name) {
        return static_cast<int>(std::ranges::count(Session().ShelterStock(), std::string_view(name)));
    };
    // If neither a can nor a bottle had been drawn, the sums below would hold without testing
    // anything.
    ASSERT_GT(drawn("food") + drawn("water"), 0);
    EXPECT_EQ(Session().ShelterStockFood(), 1 + drawn("food"));
    EXPECT_EQ(Session().ShelterStockWater(), 2 + drawn("water"));
    // The rations must equal the stock exactly, which shows that the drawn cans and bottles are
    // not added once more on entry.
    EXPECT_FLOAT_EQ(Rations().Food(), static_cast<float>(Session().ShelterStockFood()));
    EXPECT_FLOAT_EQ(Rations().Water(), static_cast<float>(Session().ShelterStockWater()));
}

TEST_F(DayLoopTest, TheDrillRunsDayByDayToTheAllClearAndBackToTheMenu) {
    SetUpFamilyRun(EGameType::TUTORIAL);
    Session().SetCustomEventsPath("Events/Tutorial");
    EnterShelter();
    WaitForMorning();
    std::vector<std::string> days;
    // The drill has seven days, so the limit of 12 is reached only if it fails to end. A day
    // without an event is listed as an empty name and would break the comparison below.
    for (int day = 0; day < 12 && !Control().HasEnded(); ++day) {
        days.push_back(Events().CurrentEvent() ? Events().CurrentEvent()->Name() : "");
        PlayDay();
    }
    EXPECT_THAT(days, testing::ElementsAre("Drill1Rations", "Drill2Question", "Drill3Supplies", "Drill4Expedition",
                                           "Drill5Casualty", "Drill6Trade", "Drill7AllClear"));
    EXPECT_TRUE(Control().HasEnded());
    EXPECT_TRUE(Events().GoalAchieved());
    Wait(6);
    EXPECT_TRUE(Player().IsAchievementUnlocked(Tags::ACH_ATOMIC_DRILL));
    for (int step = 0; step < 30 && SceneName() == "shelter_test"; ++step) {
        Control().PushState();
        Wait(0.5f);
    }
    Wait(4);
    EXPECT_EQ(SceneName(), "main_menu");
}

TEST_F(DayLoopTest, TheFanCanBeSwitchedSoonAfterAGameIsContinued) {
    WriteDay("Day1", "");
    SetUpFamilyRun();
    EnterShelter();
    WaitForMorning();
    Wait(60);
    Control().ToggleFan();
    ASSERT_FALSE(Control().TheSurvivalGUI().FanOn());
    Session().Save(&Control());

    // The clock starts again with the new launch; the saved lock must not last another minute.
    Continue();
    // The fan was switched when the clock stood at more than 60 seconds. A lock kept as that clock
    // time would still hold 11 seconds into the new launch, and the fan would stay off.
    Wait(11);
    Control().ToggleFan();
    EXPECT_TRUE(Control().TheSurvivalGUI().FanOn());
}

TEST_F(DayLoopTest, TheFanFallsSilentWithTheShelterHoweverItIsLeft) {
    SetUpFamilyRun();
    EnterShelter();
    WaitForMorning();
    ASSERT_TRUE(Control().TheSurvivalGUI().FanOn());
    // What loops plays until it is stopped; the music, on a source of its own, goes on in the next scene.
    const auto loops = [] {
        return std::ranges::count_if(
            Sound().GetObject().FindAll<engine::AudioSource>(), [](const engine::AudioSource* source) {
                return source->IsPlaying() && source->Loops() && source != Sound().MusicSource().Get();
            });
    };
    // Something must be looping first, or the zero below would prove nothing.
    ASSERT_GT(loops(), 0);
    // The scene is changed directly, without any ending, so the silence cannot depend on the game
    // having been finished.
    EnterScene("elsewhere");
    EXPECT_EQ(loops(), 0);
}

TEST_F(DayLoopTest, WhileNobodyIsAtHomeTheNightsPassUntilTheExplorerIsDueBack) {
    // Burrel alone, with a padlock that keeps any trouble out while he is away.
    SetUpRun({"food", "water", "padlock"});
    EnterShelter();
    WaitForMorning();
    Member("dad").GoOnExpedition(3, 3, true, true, false);
    Events().SetCurrentExpeditionChar(&Member("dad"));
    ASSERT_EQ(Control().Headcount(), 0);
    PlayDay();
    // A single PlayDay passes all three nights of the expedition: day 1 + 3 = day 4.
    EXPECT_EQ(Session().DaysSurvived(), 4);
    EXPECT_FALSE(Member("dad").AwayOnExpedition());
    EXPECT_FALSE(Control().HasEnded());
    EXPECT_FALSE(Events().AbsenceFail());
}

TEST_F(DayLoopTest, APlannedExpeditionSendsTheChosenMemberOutAndBringsAnEventHome) {
    SetUpFamilyRun();
    EnterShelter();
    WaitForMorning();
    Events().PlanExpedition(true);
    PlayDay();
    // The planned day has no event of its own: its page asks who goes.
    ASSERT_EQ(Events().CurrentEvent(), nullptr);
    EXPECT_EQ(Events().SurvivalEventType(), ESurvivalEventType::EXPEDITION_EVENT);
    // This stands for the choice on the panel. It takes effect only with the next PlayDay, which
    // makes the son the current explorer.
    Events().SetLastExpeditionChar(&Member("son"));
    PlayDay();
    EXPECT_TRUE(Member("son").AwayOnExpedition());
    EXPECT_EQ(Events().CurrentExpeditionChar(), &Member("son"));
    // The length of a planned expedition is not fixed by the test, so it plays on until he is
    // home, for ten days at most.
    for (int day = 0; day < 10 && Member("son").AwayOnExpedition(); ++day) PlayDay();
    EXPECT_FALSE(Member("son").AwayOnExpedition());
    EXPECT_EQ(Member("son").ExpeditionCount(), 1);
    EXPECT_TRUE(Events().WasEventRun("PostExpedition"));
    // The first homecoming of a game is told as every later one is, before what was found.
    const std::string& morning = Control().TheSurvivalGUI().StatusText();
    EXPECT_THAT(morning, testing::ContainsRegex("srv_status_expedition_return_son_.*srv_found_"));
}

TEST_F(DayLoopTest, ARecordUsedUpAfterSeveralRunsKeepsThemAllAcrossAContinue) {
    WriteDay("Day1", "");
    WriteDay("Twice", "_canBeRandomlyChosen: false");
    SetUpFamilyRun();
    EnterShelter();
    WaitForMorning();
    SurvivalEvent* twice = Events().FindEvent("Twice");
    // The same record is run twice on the same day, so the history holds two entries that differ
    // in nothing the test can name. Both must survive the save.
    Events().ExecuteEvent(twice, 1);
    Events().ExecuteEvent(twice, 1);
    Session().Save(&Control());

    Continue();
    const auto& past = Events().PastEvents();
    // An entry may have no event, so the pointer is checked before the name. The entries are
    // matched by name, because the record found before the continue belongs to the earlier launch.
    EXPECT_EQ(std::ranges::count_if(past, [](const auto& e) { return e.Event && e.Event->Name() == "Twice"; }), 2);
}
