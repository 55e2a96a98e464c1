/*
 * Runs survival event records against a family's shelter session and checks what they leave behind
 * in flags, belongings, rations and the queue. Named records go into the custom events folder
 * before EnterShelter(), and the event manager then finds them by name. Loose records are loaded
 * straight from the assets and questioned directly, without the manager. A test that depends on
 * the player's choice sets the last item used before it executes the event. The last test edits
 * record lists in memory and needs no game at all.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/storage/Nrbf.h"
#include "shelter/events/SurvivalEvent.h"
#include "tests/shelter/support/ShelterGameTest.h"
#include "tests/support/LogCapture.h"

using testing::ElementsAre;

namespace {

class EventRecordTest : public ShelterGameTest {
protected:
    EventRecordTest() {
        SetUpFamilyRun();
        // Found by name before any of the game's own; the queue's first is the first day's event.
        Session().SetCustomEventsPath("Test/Events");
        // This name sorts before those of the other records in these tests, so the first morning
        // goes to it and a record such as B_Low stays in the queue for its test.
        WriteRecord("A_FirstDay", "");
    }

    // The fields are pasted in as top-level YAML, so two of them need a line break between them
    // and nested lists must bring their own indentation.
    void WriteRecord(std::string_view name, std::string_view fields) {
        WriteContent(fmt::format("resources/Test/Events/{}.yaml", name),
                     fmt::format("type: SurvivalEvent\n_name: {}\n{}\n", name, fields));
    }

    // Each call writes a new file, R1, R2 and so on, so a test can make several records without a
    // later one being answered by an asset that is already loaded under the same path.
    std::shared_ptr<SurvivalEvent> Record(std::string_view fields) {
        ++_loose;
        WriteContent(fmt::format("resources/Test/Loose/R{}.yaml", _loose),
                     fmt::format("type: SurvivalEvent\n_name: R{}\n{}\n", _loose, fields));
        auto record = engine::Assets::Load<SurvivalEvent>(fmt::format("Test/Loose/R{}", _loose));
        // No manager handles a loose record, so this preparation step is made here, before the
        // test puts any question to it.
        record->PreInitialize();
        return record;
    }

private:
    // Raised before use, so the first loose record is R1.
    int _loose = 0;
};

}  // namespace

TEST_F(EventRecordTest, ExclusiveConditionsMustHoldAndTheOthersAreAlternatives) {
    EnterShelter();
    // In these cases NONE stands for a condition that fails and CHANCE, given no value of its own,
    // for one that holds. With _exclusionCondition off, each is merely one alternative among
    // others.
    const char* const no = "{_type: NONE, _exclusionCondition: false}";
    const char* const yes = "{_type: CHANCE, _exclusionCondition: false}";
    // Both ends of the day range are tried against day 1: a start on day 1 already admits it,
    // while a start on day 2 or an end on day 0 shuts it out.
    EXPECT_TRUE(Record("_canOccurFromDay: 1")->Test(1));
    EXPECT_FALSE(Record("_canOccurFromDay: 2")->Test(1));
    EXPECT_FALSE(Record("_canOccurToDay: 0")->Test(1));
    // The numbered placeholders expand to no, yes, no: a single alternative that holds is enough,
    // wherever it stands in the list.
    EXPECT_TRUE(Record(fmt::format("_conditions: [{0}, {1}, {0}]", no, yes))->Test(1));
    EXPECT_FALSE(Record(fmt::format("_conditions: [{0}, {0}]", no))->Test(1));
    // The doubled braces come out as plain ones. The last condition does not switch
    // _exclusionCondition off, so it is exclusive by default, and its failure outweighs the
    // alternative that holds.
    EXPECT_FALSE(Record(fmt::format("_conditions: [{0}, {1}, {{_type: NONE}}]", no, yes))->Test(1));
    EXPECT_TRUE(Record("_conditions: [{_type: CHANCE}, {_type: CHANCE}]")->Test(1));

    const auto later = Record("");
    // The next occurrence acts as an inclusive lower bound: set to day 3, it refuses day 2 and
    // admits day 3.
    later->SetNextOcurrenceDay(3);
    EXPECT_FALSE(later->Test(2));
    EXPECT_TRUE(later->Test(3));
}

TEST_F(EventRecordTest, ItemsAreCountedInTheOrderFirstAsked) {
    EnterShelter();
    // Three entries but two kinds: the repeated food raises its own count to 2 instead of taking a
    // third place, so index 2 is already past the end and gives no value.
    const auto record = Record("_items: [food, axe, food]");
    ASSERT_EQ(record->ItemCount(), 2);
    EXPECT_EQ(record->GetItem(0), "food");
    EXPECT_EQ(record->GetItem(1), "axe");
    EXPECT_EQ(record->GetItem(2), std::nullopt);
    EXPECT_EQ(record->GetItemCount("food"), 2);
    EXPECT_EQ(record->GetItemCount("radio"), 0);
}

TEST_F(EventRecordTest, AScheduledRecordExpiresOnceItsDayIsPast) {
    EnterShelter();
    const auto once = Record("");
    EXPECT_TRUE(once->HasExpired(1));  // no day counts as past
    // The scheduled day itself still counts as in time: with day 4 set, the record is alive on day
    // 4 and expired on day 5.
    once->SetNextOcurrenceDay(4);
    EXPECT_FALSE(once->HasExpired(4));
    EXPECT_TRUE(once->HasExpired(5));
    EXPECT_FALSE(Record("_canExpire: false")->HasExpired(50));
    // A recurring record has no last turn, so it outlives day 50 unless _canOccurToDay ends it.
    // With an end on day 10, day 11 is too late.
    EXPECT_FALSE(Record("_recurrence: 3")->HasExpired(50));
    EXPECT_TRUE(Record("_recurrence: 3\n_canOccurToDay: 10")->HasExpired(11));
}

TEST_F(EventRecordTest, DelayedEffectsComeDueDaysAfterTheirRun) {
    WriteRecord("Later",
                "_removeAfterUse: false\n_delayedEffects:\n"
                "  - {_action: INCREMENT_FLAG, _target: Soon, _delay: 1}\n"
                "  - {_action: INCREMENT_FLAG, _target: Late, _delay: 3}\n");
    EnterShelter();
    EventManager& events = Events();
    Session().SetDaysSurvived(4);
    // Delays count from this run on day 4, so Soon falls due on day 5 and Late on day 7.
    events.ExecuteEvent(events.FindEvent("Later"), 4);
    // The loop goes on to day 8, past both due days, so an effect that was applied a second time
    // would show as a count of 2.
    for (int day = 5; day <= 8; ++day) {
        Session().SetDaysSurvived(day);
        events.ExecuteDelayedEffectEvents();
    }
    EXPECT_EQ(events.Flags().Int("Soon"), 1);
    EXPECT_EQ(events.Flags().Int("Late"), 1);
    // The run has nothing more to come, and is no longer waited for.
    Session().SetDaysSurvived(11);
    EXPECT_EQ(events.ExecuteDelayedEffectEvents(), 0);
    EXPECT_EQ(events.Flags().Int("Late"), 1);
}

TEST_F(EventRecordTest, AnItemEventSucceedsWithWhatItAskedForAndCostsWhatItSays) {
    WriteRecord("Trader",
                "_items: [axe, radio]\n_removeUsedItem: true\n_removeUnusedItems: true\n"
                "_successEffects: [{_action: MESSAGE, _setFlagName: Paid}]\n"
                "_failEffects: [{_action: MESSAGE, _setFlagName: Refused}]\n");
    EnterShelter();
    EventManager& events = Events();
    // The choice has to be in place before the event runs, because success is judged by whether
    // the item used is among those asked for.
    events.SetLastItemUsed(Control().TheItemManager().GetItemTemplate("axe"));
    events.ExecuteEvent(events.FindEvent("Trader"), 1);
    EXPECT_TRUE(events.Flags().Bool("Paid"));
    EXPECT_FALSE(Session().IsAvailable("axe"));
    // The two items leave in different ways: the axe was given and is used up, while the radio was
    // asked for but not given, so it is lost as damaged.
    EXPECT_FALSE(Session().IsAvailable("radio"));
    EXPECT_TRUE(Session().IsDamaged("radio"));
    EXPECT_TRUE(events.WasEventSuccessful("Trader"));
}

TEST_F(EventRecordTest, AfterEffectsSeeOnlyTheItemGivenToTheirOwnEvent) {
    // Builds an after-effect that raises the given flag only if its event sees the axe as the item
    // used. The flag therefore records what that one event saw. Doubled braces are literal ones
    // for the formatter.
    const auto sawAxe = [](std::string_view flag) {
        return fmt::format(
            "_postEffects: [{{_action: MESSAGE, _setFlagName: {},\n"
            "  _conditions: [{{_type: WAS_ITEM_USED, _target: axe}}]}}]\n",
            flag);
    };
    WriteRecord("Trader", "_items: [axe]\n" + sawAxe("TraderSawAxe"));
    WriteRecord("Evening", sawAxe("EveningSawAxe"));
    WriteRecord("Swapper", "_items: [axe]\n_successEffects: [{_action: EXECUTE_EVENT, _target: Echo}]\n" +
                               sawAxe("SwapperSawAxe"));
    WriteRecord("Echo", sawAxe("EchoSawAxe"));
    EnterShelter();
    EventManager& events = Events();
    Item* axe = Control().TheItemManager().GetItemTemplate("axe");

    // The axe was handed to the trader; an event that asks for nothing runs after it the same evening.
    events.SetLastItemUsed(axe);
    events.ExecuteEvent(events.FindEvent("Trader"), 1);
    // No new choice is set between the two runs, so a true EveningSawAxe would mean that the
    // trader's axe had leaked into the next event.
    events.ExecuteEvent(events.FindEvent("Evening"), 1);
    EXPECT_TRUE(events.Flags().Bool("TraderSawAxe"));
    EXPECT_FALSE(events.Flags().Bool("EveningSawAxe"));

    // An event that another one runs forgets the choice, but not for the one that ran it.
    events.SetLastItemUsed(axe);
    // Swapper's success effect runs Echo before Swapper's own after-effects are reached. Echo asks
    // for no item and must not see the axe, yet the choice has to be there again when control
    // returns to Swapper.
    events.ExecuteEvent(events.FindEvent("Swapper"), 1);
    EXPECT_FALSE(events.Flags().Bool("EchoSawAxe"));
    EXPECT_TRUE(events.Flags().Bool("SwapperSawAxe"));
}

TEST_F(EventRecordTest, OnlyARecordWithAPriorityDrawsItsStoryLine) {
    EnterShelter();
    const char* const lines = "_globalShortSuccess: [srv_a, srv_b, srv_ab]\n";
    const auto quiet = Record(lines);
    const auto told = Record(fmt::format("{}_recordPriority: 5", lines));
    // Taken as a base because the session may already have recorded lines; only the difference
    // counts.
    const int before = Events().RecordedStoryEvents();

    // The quiet record leaves the shared generator where it was.
    engine::Random::Seed(7);
    // This is the first number after seed 7. If the quiet record drew even once between the second
    // seeding and the next draw, that draw would give a later number of the sequence.
    const int expected = engine::Random::Int(0, 1000);
    engine::Random::Seed(7);
    quiet->Execute({}, false, false);
    EXPECT_EQ(engine::Random::Int(0, 1000), expected);
    EXPECT_EQ(Events().RecordedStoryEvents(), before);

    // The same three lines with a priority of 5 add exactly one recorded event, so the priority
    // alone makes the difference.
    told->Execute({}, false, false);
    EXPECT_EQ(Events().RecordedStoryEvents(), before + 1);
}

TEST_F(EventRecordTest, ATradeOffersWhatTheShelterLacksForSomethingElse) {
    WriteRecord("Barter",
                "_forceRecountItems: true\n_removeAfterUse: false\n"
                "_eventInitializers: [{_initializerType: TRADE_BARTER, "
                "_parameters: ['2', srv_trade_line, gasmask, padlock, cards, checkers]}]\n");
    EnterShelter();
    EventManager& events = Events();
    SurvivalEvent& barter = *events.FindEvent("Barter");
    // Preparation draws the trades and leaves their names in the flags. Nothing has been exchanged
    // yet.
    barter.Initialize();
    ASSERT_EQ(barter.ItemCount(), 2);
    const std::string offered0 = events.Flags().Text("BarterBarterOffered0");
    const std::string offered1 = events.Flags().Text("BarterBarterOffered1");
    const std::string asked0 = events.Flags().Text("BarterBarterRequired0");
    const std::string asked1 = events.Flags().Text("BarterBarterRequired1");
    // Two trades name four items, and a set of size 4 means that none is offered twice, asked
    // twice or traded for itself.
    EXPECT_THAT((std::set<std::string>{offered0, offered1, asked0, asked1}), testing::SizeIs(4));
    // The record asks for its items in the order of the trades, so item 0 is the price of offer 0
    // and item 1 that of offer 1.
    EXPECT_THAT((std::vector{*barter.GetItem(0), *barter.GetItem(1)}), ElementsAre(asked0, asked1));

    // A second preparation pays only for its own trades.
    barter.Initialize();
    // Two effects, not four: the rewards of the first preparation are replaced, otherwise one
    // payment could bring goods from trades no longer on offer.
    EXPECT_EQ(barter.SuccessEffects().size(), 2u);

    // The names are read from the flags again because the second preparation may have drawn other
    // trades than those held in the strings above.
    Session().AddAvailableItem(events.Flags().Text("BarterBarterRequired0"), 1, false);
    events.SetLastItemUsed(Control().TheItemManager().GetItemTemplate(events.Flags().Text("BarterBarterRequired0")));
    const std::string reward = events.Flags().Text("BarterBarterOffered0");
    events.ExecuteEvent(&barter, 1);
    EXPECT_TRUE(Session().IsAvailable(reward));
}

TEST_F(EventRecordTest, WhenTheShelterHasEverythingATradeOffersABottleOfWater) {
    WriteRecord("Barter",
                "_forceRecountItems: true\n"
                "_eventInitializers: [{_initializerType: TRADE_BARTER, "
                "_parameters: ['3', srv_trade_line, axe, radio]}]\n");
    EnterShelter();
    EventManager& events = Events();
    SurvivalEvent& barter = *events.FindEvent("Barter");
    barter.Initialize();
    // Three trades are requested, but the shelter lacks neither candidate. A single offer of water
    // takes their place, and the second slot stays empty.
    EXPECT_EQ(events.Flags().Text("BarterBarterOffered0"), "water");
    EXPECT_EQ(events.Flags().Text("BarterBarterOffered1"), "");
    ASSERT_EQ(barter.SuccessEffects().size(), 1u);
    // Water is a ration, so the reward is ADD_WATER and not an added item.
    EXPECT_EQ(barter.SuccessEffects()[0].Action(), EEventEffectAction::ADD_WATER);
}

TEST_F(EventRecordTest, RecordsThatRunEachOtherStopAtAFixedDepth) {
    WriteRecord("Echo",
                "_removeAfterUse: false\n_successEffects:\n"
                "  - {_action: INCREMENT_FLAG, _target: Echoes}\n"
                "  - {_action: EXECUTE_EVENT, _target: Echo}\n");
    EnterShelter();
    // Must exist before the event runs, since the warning is logged during the run.
    LogCapture log;
    // Each run raises the flag first and only then starts itself again, so the flag counts the
    // levels that were entered: 32 before the chain is cut.
    Events().ExecuteEvent(Events().FindEvent("Echo"), 1);
    EXPECT_EQ(Events().Flags().Int("Echoes"), 32);
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("32 deep")));
}

TEST_F(EventRecordTest, TheCustomQueueGivesOneRecordADayAndTheScheduleOrdersByPriority) {
    // Neither record may be drawn at random, so when one turns up on a later day the schedule has
    // brought it.
    WriteRecord("B_Low", "_canBeRandomlyChosen: false");
    WriteRecord("C_High", "_recordPriority: 5\n_canBeRandomlyChosen: false");
    EnterShelter();
    WaitForMorning();
    EventManager& events = Events();
    ASSERT_NE(events.CurrentEvent(), nullptr);
    EXPECT_EQ(events.CurrentEvent()->Name(), "A_FirstDay");

    ASSERT_TRUE(events.ScheduleEvent("B_Low", 2));
    ASSERT_TRUE(events.ScheduleEvent("C_High", 2));
    // A lookup by name has taken both out of the queue.
    EXPECT_TRUE(events.CustomEvents().empty());
    // The first day's event is finished before one is selected for day 2.
    events.ExecuteEvent(1);
    events.SelectEventWithExpeditionPlanning(false, 2, true);
    // Both are due on day 2. C_High wins with its priority of 5 over B_Low, which sets none,
    // although B_Low was scheduled first.
    EXPECT_EQ(events.CurrentEvent()->Name(), "C_High");
    // The other lost its turn, not its place: it can still win tomorrow.
    events.ExecuteEvent(2);
    events.SelectEventWithExpeditionPlanning(false, 3, true);
    EXPECT_EQ(events.CurrentEvent()->Name(), "B_Low");
}

TEST_F(EventRecordTest, RationsAreNeverLostWithTheThingsThatWereNotGiven) {
    WriteRecord("Toll", "_items: [axe, food, radio]\n_removeUnusedItems: true\n");
    EnterShelter();
    WaitForMorning();
    EventManager& events = Events();
    // The record does not set _removeUsedItem, so the axe, though given, stays in the shelter.
    // Food and radio are the things not given, and only the radio pays for it.
    events.SetLastItemUsed(Control().TheItemManager().GetItemTemplate("axe"));
    events.ExecuteEvent(events.FindEvent("Toll"), 1);
    EXPECT_TRUE(Session().IsAvailable("axe"));
    EXPECT_TRUE(Session().IsDamaged("radio"));
    // Checked in two places: no loss of food is pending with the event manager, and the stock
    // itself is still 2.
    EXPECT_FLOAT_EQ(events.FoodChange(), 0);
    EXPECT_FLOAT_EQ(Rations().Food(), 2);
}

TEST_F(EventRecordTest, TheSceneChoosesTheWordsOfTheExpeditionPagesDangerLine) {
    EnterShelter();
    EventManager& events = Events();
    // The first day that lies wholly after the fallout.
    const int safeDay = events.FalloutEndDay() + 1;
    // Seeds anew for each call, so two lines can differ only through the day or the scene's
    // parameters and not through the luck of the draw.
    const auto lineOn = [&events](int day) {
        engine::Random::Seed(11);
        return events.GetExpeditionInfo(day);
    };
    const std::string safe = lineOn(safeDay);
    ASSERT_FALSE(safe.empty());
    // Without this difference the last check would pass even if the scene's parameters had no
    // effect.
    ASSERT_NE(lineOn(1), safe);

    // Told to speak of no danger during the fallout, the page says on its first day what it says once it is over.
    engine::ContentReader reader;
    // Reads the one field into the live manager, over what the scene gave it; the rest of its
    // state stays as it was.
    reader.ReadFields(engine::Node::Parse("{_falloutExpeditionParams: [nodanger, status]}", "scene.yaml"),
                      engine::InstanceOf(events));
    EXPECT_EQ(lineOn(1), safe);
}

TEST_F(EventRecordTest, TheDecisionChanceStartsWhereTheSceneSetsItsLowPoint) {
    const std::string manager = "_eventManager: {";
    // The scene text has to change before EnterShelter() builds the manager from it. If the marker
    // were not found, replace() would throw, so the test cannot go on with an unchanged scene.
    sceneObjects.replace(sceneObjects.find(manager), manager.size(), manager + "_eventChanceLow: 35, ");
    EnterShelter();

    // The chance is the fourth value of the event manager's section, after the day's event and two day counts.
    engine::NrbfWriter out;
    Events().SaveGame(out);
    engine::NrbfReader file(out.Bytes());
    file.ReadString();
    file.ReadInt();
    file.ReadInt();
    EXPECT_EQ(file.ReadInt(), 35);
}

TEST_F(EventRecordTest, ACustomFolderOutsideTheGamesRecordsIsLeftEmpty) {
    // Three ways to leave the custom folder's place: climbing up at once, starting from the root,
    // and climbing out from within a valid folder.
    for (const char* path : {"../resources/Events/Story", "/Events/Story", "Events/../../Events/Story"}) {
        SCOPED_TRACE(path);
        Session().SetCustomEventsPath(path);
        // A new capture for each path, so a warning from an earlier round cannot satisfy this one.
        LogCapture log;
        EnterShelter();
        EXPECT_TRUE(Events().CustomEvents().empty());
        EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("are left out")));
    }
}

TEST(EventAuthoring, EachListGetsAnEmptyEntryAtItsEndAndLosesItsLastOrTheOneNamed) {
    SurvivalEvent::Texts texts{"first"};
    SurvivalEvent::AddValue(texts);
    EXPECT_EQ(texts, (SurvivalEvent::Texts{"first", ""}));
    // Three removals for two entries: the last one meets an empty list and must do nothing.
    for (int i = 0; i < 3; ++i) SurvivalEvent::RemoveValue(texts);
    EXPECT_TRUE(texts.empty());

    SurvivalEvent::Effects effects;
    // AddEffect returns a reference to the new entry, so the effect can be assigned in place. The
    // next call leaves its entry empty.
    SurvivalEvent::AddEffect(effects) = EventEffect(EEventEffectAction::ADD_ITEM, "axe", 1);
    SurvivalEvent::AddEffect(effects);
    SurvivalEvent::AddEffect(effects) = EventEffect(EEventEffectAction::ADD_ITEM, "radio", 1);
    // The entry is named by a reference into the list itself. The empty one in the middle goes,
    // and radio moves from index 2 to index 1.
    SurvivalEvent::RemoveEffect(effects, effects[1]);
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[1].Target(), "radio");
    // With no entry named, the last one goes, which leaves the axe.
    SurvivalEvent::RemoveEffect(effects);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].Target(), "axe");

    EventEffect& effect = effects[0];
    effect.AddCondition();
    EXPECT_EQ(effect.Conditions().size(), 1u);
    effect.RemoveCondition();
    effect.RemoveCondition();
    EXPECT_TRUE(effect.Conditions().empty());

    SurvivalEvent record;
    record.AddCondition();
    record.AddInitializer();
    EXPECT_EQ(record.Conditions().size(), 1u);
    EXPECT_EQ(record.Initializers().at(0).InitializerType(), EEventInitializer::NONE);
    record.RemoveCondition();
    record.RemoveInitializer();
    record.RemoveInitializer();
    EXPECT_TRUE(record.Conditions().empty() && record.Initializers().empty());

    // The flag picks the list: true adds to the success effects, false to the fail effects, hence
    // one and two.
    EventInitializer::AddEffect(record, true);
    EventInitializer::AddEffect(record, false);
    EventInitializer::AddEffect(record, false);
    EXPECT_EQ(record.SuccessEffects().size(), 1u);
    EXPECT_EQ(record.FailEffects().size(), 2u);
}
