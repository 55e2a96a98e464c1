/*
 * Tests the conditions of event records against a running family game: each is read from its text,
 * tested and compared with the expected answer. Check goes through a table from top to bottom and
 * runs a row's own step just before its test. What a step changes stays changed for the rows
 * below, so rows cannot be reordered or removed freely. Conditions about a decision also need an
 * EventContext; the other tables pass an empty one.
 */
#include <functional>

#include "shelter/events/EventCondition.h"
#include "tests/shelter/support/ShelterGameTest.h"

namespace {

class EventConditionTest : public ShelterGameTest {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with a new run and no
    // table sees the changes of another. The shelter is entered here, but the morning is not
    // awaited.
    EventConditionTest() {
        SetUpFamilyRun();
        EnterShelter();
    }

    struct Case {
        std::string_view condition;
        bool expected;
        // Does nothing unless a row replaces it, so Check can call it without asking whether it is
        // set.
        std::function<void()> before = [] {};
    };

    void Check(const std::vector<Case>& cases, const EventContext& context = {}) {
        for (const Case& c : cases) {
            c.before();
            // The record's text is printed on failure. Some texts occur twice in a table with
            // different answers, so the expected value is needed as well to find the row.
            EXPECT_EQ(ReadRecord<EventCondition>(c.condition).Test(context), c.expected) << c.condition;
        }
    }
};

}  // namespace

// Food rises from 2 to 2.25 in the second row, which is no longer equal to 2 and is above 2 for
// the third: amounts are compared with their fractions. The axe and the radio make two items, so
// the count is above 1 and below 3 but not above 2. Using the axe damages it, which turns the same
// condition from false to true.
TEST_F(EventConditionTest, SuppliesAndItemsAreComparedAsTheRecordsSay) {
    // Two cans, two bottles, an axe and a radio came down.
    Check({
        {"{_type: FOOD_EQUALS, _value: 2}", true},
        {"{_type: FOOD_EQUALS, _value: 2}", false, [] { Rations().SetFood(2.25f); }},
        {"{_type: FOOD_ABOVE, _value: 2}", true},
        {"{_type: WATER_BELOW, _value: 2}", false},
        {"{_type: WATER_ABOVE, _value: 1}", true},
        {"{_type: HAS_ITEM_EXCLUDING_EXPLORER, _target: axe}", true},
        {"{_type: HAS_ITEM_INCLUDING_EXPLORER, _target: gasmask}", false},
        {"{_type: HAS_ITEM_EXCLUDING_EXPLORER, _target: gasmask, _negate: true}", true},
        // Rations are not items.
        {"{_type: ITEM_COUNT_ABOVE, _value: 1}", true},
        {"{_type: ITEM_COUNT_BELOW, _value: 3}", true},
        {"{_type: ITEM_COUNT_ABOVE, _value: 2}", false},
        {"{_type: IS_ITEM_DAMAGED, _target: axe}", false},
        {"{_type: IS_ITEM_DAMAGED, _target: axe}", true, [] { Session().UseAvailableItem("axe", true); }},
        {"{_type: IS_ITEM_ON_EXPEDITION, _target: axe}", false},
    });
}

// ANY_CHAR_IN_SHELTER passes as soon as one member fits: after the son's death somebody is dead,
// and yet somebody is still available. His death also leaves three at home, so the headcount is
// above 2 and not below 3.
TEST_F(EventConditionTest, TheFamilyIsTestedByNameOrAnybodyInIt) {
    Check({
        {"{_type: IS_CHAR_DEAD, _target: ANY_CHAR_IN_SHELTER}", false},
        {"{_type: IS_CHAR_AVAILABLE, _target: son}", true},
        {"{_type: IS_CHAR_DEAD, _target: ANY_CHAR_IN_SHELTER}", true,
         [] { Member("son").SetDead(EDeathReason::HUNGER); }},
        {"{_type: IS_CHAR_DEAD, _target: ANY_CHAR_IN_SHELTER, _negate: true}", false},
        {"{_type: IS_CHAR_AVAILABLE, _target: son}", false},
        {"{_type: IS_CHAR_AVAILABLE, _target: ANY_CHAR_IN_SHELTER}", true},
        // Nobody of that name is no error: the test fails, and its negation passes.
        {"{_type: IS_CHAR_SICK, _target: uncle}", false},
        {"{_type: IS_CHAR_SICK, _target: uncle, _negate: true}", true},
        {"{_type: IS_CHAR_HURT, _target: mom}", true, [] { Member("mom").SetHurt(true); }},
        {"{_type: IS_CHAR_GONE, _target: ANY_CHAR_IN_SHELTER}", false},
        {"{_type: HEADCOUNT_ABOVE, _value: 2}", true},
        {"{_type: HEADCOUNT_BELOW, _value: 3}", false},
        {"{_type: IS_SPECIAL_CHAR_AVAILABLE, _target: dog}", false},
        {"{_type: ARE_CONTROL_CHARS_AVAILABLE}", true},
        {"{_type: WAS_CHAR_ON_PREV_EXPEDITION, _target: ANY_CHAR_IN_SHELTER}", false},
        {"{_type: WAS_CHAR_ON_PREV_EXPEDITION, _target: mom}", true,
         [] { Events().SetPrevExpeditionChar(&Member("mom")); }},
        {"{_type: WAS_CHAR_ON_PREV_EXPEDITION, _target: dad}", false},
    });
}

// DAYS_PASSED_ABOVE with 10 passes early in the game because 10 is above the days survived;
// DAYS_PASSED_BELOW passes once they reach 11, as 10 is below that. TEST_FLAG wants a true flag,
// so Lucky set to the number 1 fails and set to true passes. A countdown of 3 is active but not
// over, and one of 0 is over.
TEST_F(EventConditionTest, TheStoryCountdownFlagsAndDaysAreReadFromTheEventManager) {
    Check({
        // An event that never ran has not succeeded, and so counts as failed.
        {"{_type: WAS_EVENT_SUCCESFUL, _target: Nowhere}", false},
        {"{_type: WAS_EVENT_FAILED, _target: Nowhere}", true},
        {"{_type: WAS_EVENT, _target: Nowhere}", false},
        // These two compare the wrong way round, and the records are written for that.
        {"{_type: DAYS_PASSED_ABOVE, _value: 10}", true},
        {"{_type: DAYS_PASSED_BELOW, _value: 10}", false},
        {"{_type: DAYS_PASSED_BELOW, _value: 10}", true, [] { Session().SetDaysSurvived(11); }},
        {"{_type: IS_COUNTDOWN_ACTIVE}", false},
        {"{_type: IS_COUNTDOWN_ACTIVE}", true, [] { Events().StartCountdown(3); }},
        {"{_type: IS_COUNTDOWN_OVER}", false},
        {"{_type: IS_COUNTDOWN_OVER}", true, [] { Events().StartCountdown(0); }},
        {"{_type: TEST_FLAG, _target: Lucky}", false, [] { Events().Flags().Set("Lucky", 1); }},
        {"{_type: TEST_FLAG, _target: Lucky}", true, [] { Events().Flags().Set("Lucky", true); }},
        {"{_type: CAN_USE_PROTECTION}", false},
        {"{_type: CAN_USE_PROTECTION}", true, [] { Events().ChangeProtection(1); }},
        {"{_type: WAS_GOAL_FAILED}", false},
        {"{_type: YES_DECISIONS_ABOVE, _value: 0}", false},
        {"{_type: IS_DIFFICULTY_HARD}", true, [] { Session().SetDifficulty(EGameDifficulty::HARD); }},
        {"{_type: IS_START_SOUND}", false},
        {"{_type: IS_START_SOUND}", true, [] { Control().SetStartDaySound("Thunder", 0); }},
        {"{_type: IS_EVENT_SCHEDULED, _target: FalloutEnd}", true},
        {"{_type: NONE}", false},
        {"{_type: NONE, _negate: true}", true},
    });
}

// The draw comes before the negation: with a chance of 0 the condition fails whether it is negated
// or not, where a plain negation would turn the second row true.
TEST_F(EventConditionTest, AFailedDrawFailsEvenANegatedTest) {
    Check({
        {"{_type: CHANCE, _chance: 0}", false},
        {"{_type: CHANCE, _chance: 0, _negate: true}", false},
        {"{_type: CHANCE, _chance: 100}", true},
    });
    int passed = 0;
    const auto coin = ReadRecord<EventCondition>("{_type: CHANCE, _chance: 30}");
    // The condition is read once, and each test draws anew. At 30 percent, 1000 draws give about
    // 300 passes with a standard deviation of about 14.5, so the limits of 220 and 380 lie more
    // than five deviations away and chance alone hardly ever breaks them.
    for (int i = 0; i < 1000; ++i) passed += coin.Test({}) ? 1 : 0;
    EXPECT_GT(passed, 220);
    EXPECT_LT(passed, 380);
}

TEST_F(EventConditionTest, WhatTheDecisionGaveIsTestedOnlyThroughItsContext) {
    WriteContent("resources/Test/Asks.yaml", "type: SurvivalEvent\n_name: Asks\n_items: [axe, gasmask, gasmask]\n");
    const auto asks = engine::Assets::Load<SurvivalEvent>("Test/Asks", engine::Sharing::Fresh);
    asks->PreInitialize();
    // The context holds a plain pointer to the event, so asks must live until the checks are done.
    const EventContext context{.parentEvent = asks.get(), .itemUsed = "axe", .itemsRemoved = true};
    Check({{"{_type: WAS_ITEM_USED, _target: axe}", true},
           {"{_type: WAS_ITEM_USED, _target: radio}", false},
           {"{_type: WERE_ITEMS_REMOVED_BY_DECISION}", true},
           // The axe is in stock, the two gas masks are not.
           {"{_type: HAS_EVENT_REQUIRED_ITEMS, _value: 1}", true},
           {"{_type: HAS_EVENT_REQUIRED_ITEMS, _value: 2}", false}},
          context);
    // With an empty context there is no event and nothing was removed, so both conditions fail
    // without an error.
    Check({{"{_type: WERE_ITEMS_REMOVED_BY_DECISION}", false}, {"{_type: HAS_EVENT_REQUIRED_ITEMS}", false}});
}

TEST_F(EventConditionTest, TheOtherKindsReadTheFamilyTheRoomAndTheGoal) {
    // The rows about shown and hidden items look at the room, so this table waits until the day
    // has begun.
    WaitForMorning();
    // Several rows mark where one state passes into the next. A hunger of 0 counts as hungry and
    // as starving. Two days without water make dad thirsty but not dehydrated; the third day does.
    // The son's expedition also makes him unavailable in the rows after it.
    Check({
        {"{_type: WATER_EQUALS, _value: 2}", true},
        {"{_type: WAS_CHAR_RESCUED, _target: dad}", true},
        {"{_type: IS_CHAR_TIRED, _target: dad}", true, [] { Member("dad").SetTired(true); }},
        {"{_type: IS_CHAR_FATIGUED, _target: mom}", true, [] { Member("mom").SetFatigued(true); }},
        {"{_type: IS_CHAR_CRAZY, _target: ANY_CHAR_IN_SHELTER}", true, [] { Member("daughter").SetCrazy(true); }},
        {"{_type: IS_CHAR_HUNGRY, _target: son}", false},
        {"{_type: IS_CHAR_HUNGRY, _target: son}", true, [] { Member("son").SetHunger(0); }},
        {"{_type: IS_CHAR_STARVING, _target: son}", true},
        {"{_type: IS_CHAR_THIRSTY, _target: dad}", true, [] { Member("dad").SetDaysSinceWater(2); }},
        {"{_type: IS_CHAR_DEHYDRATED, _target: dad}", false},
        {"{_type: IS_CHAR_DEHYDRATED, _target: dad}", true, [] { Member("dad").SetDaysSinceWater(3); }},
        {"{_type: CHAR_PROGRESS_ABOVE, _target: daughter, _value: 2}", true,
         [] { Member("daughter").SetProgressIndex(3); }},
        {"{_type: CHAR_PROGRESS_BELOW, _target: daughter, _value: 2}", false},
        {"{_type: IS_CHAR_SPECIAL, _target: ANY_CHAR_IN_SHELTER}", false},
        {"{_type: IS_SHOWN, _target: axe}", true},
        {"{_type: IS_HIDDEN, _target: padlock}", false},
        {"{_type: IS_HIDDEN, _target: padlock}", true, [] { Control().ShowItem("padlock", false); }},
        {"{_type: IS_THERE_ANY_EXPEDITION}", false},
        {"{_type: IS_CHAR_ON_EXPEDITION, _target: son}", true,
         [] {
             // Both calls belong together: the first sends the member away, the second tells the
             // event manager who is out.
             Member("son").GoOnExpedition(3, 3, true, true, false);
             Events().SetCurrentExpeditionChar(&Member("son"));
         }},
        {"{_type: IS_THERE_ANY_EXPEDITION}", true},
        {"{_type: IS_CHAR_AVAILABLE, _target: son}", false},
        {"{_type: IS_ITEM_ON_EXPEDITION, _target: radio}", false},
        {"{_type: WAS_GOAL_ACHIEVED}", false},
        {"{_type: WAS_GOAL_ACHIEVED}", true, [] { Events().AchieveGoal(EGameResolution::ROCKET); }},
        {"{_type: IS_DIFFICULTY_NORMAL}", true, [] { Session().SetDifficulty(EGameDifficulty::NORMAL); }},
        {"{_type: IS_DIFFICULTY_EASY}", false},
        {"{_type: NO_DECISIONS_ABOVE, _value: 0}", false},
        {"{_type: IS_END_SOUND}", true, [] { Control().SetEndDaySound("Gunshot", 0); }},
        {"{_type: WAS_EVENT_SUCCESFUL, _target: FalloutEnd}", true,
         [] { Events().ExecuteEvent(Events().FindScheduledEvent("FalloutEnd"), 1); }},
        {"{_type: WAS_EVENT, _target: FalloutEnd, _negate: true}", false},
    });
}
