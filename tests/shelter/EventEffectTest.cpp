/*
 * Runs single event effects, written as short records, on a family already in the shelter, and
 * checks both what `Execute` returns and what has changed in the game. Most tests give a list of
 * cases to one method of the fixture, which reads and runs them in order. The game is not reset
 * between cases, so a case builds on what those before it left, and moving one can break others.
 * Each test starts from a new fixture. The rules for exclusive effects and for conditions are
 * tried directly, without such a list.
 */
#include <functional>

#include <gmock/gmock.h>

#include "shelter/events/EventEffect.h"
#include "shelter/journal/SurvivalGUI.h"
#include "tests/shelter/support/ShelterGameTest.h"
#include "tests/support/LogCapture.h"

namespace {

// Sets up the family's run first and then enters the shelter, so that rations, items and members
// are in place before the first effect runs.
class EventEffectTest : public ShelterGameTest {
protected:
    EventEffectTest() {
        SetUpFamilyRun();
        EnterShelter();
    }

    // One step of a test: an effect and what is expected of it.
    struct Case {
        // A view and not a copy, so the text must outlive the case. The string literals used here
        // do.
        std::string_view effect;
        // The expected return of `Execute`. It does not tell whether something changed: a flag
        // effect with unreadable text returns true and changes nothing.
        bool tookPlace;
        // Runs after the effect to look at the game. The default does nothing but can be called,
        // where an empty `std::function` would throw.
        std::function<void()> after = [] {};
        // Passed on as the second argument of `Execute`; with it, the death of a member named as
        // target is held off.
        bool protection = false;
    };

    void Check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // Each case reads an effect of its own, so what carries over from one case to the next
            // is the state of the game.
            EventEffect effect = ReadRecord<EventEffect>(c.effect);
            // An expectation, so `after` still runs on a mismatch, and later cases too. The
            // effect's text is printed, because the line number would be the same for all cases.
            EXPECT_EQ(effect.Execute(false, c.protection), c.tookPlace) << c.effect;
            c.after();
        }
    }
};

}  // namespace

TEST_F(EventEffectTest, RationsAndItemsChangeHandsOnlyWhenTheyCan) {
    // Food goes from 2 to 5. Taking 3 of 2 water is refused as a whole and leaves 2, and taking 2
    // then leaves none. The gas mask passes through its life in order: added, damaged, removed.
    // Near the end, a request for five items empties the store, so the request for one more finds
    // nothing.
    Check({
        {"{_action: ADD_FOOD, _value: 3}", true, [] { EXPECT_FLOAT_EQ(Rations().Food(), 5); }},
        {"{_action: REMOVE_WATER, _value: 3}", false, [] { EXPECT_FLOAT_EQ(Rations().Water(), 2); }},
        {"{_action: REMOVE_WATER, _value: 2}", true, [] { EXPECT_FLOAT_EQ(Rations().Water(), 0); }},
        // The shelter has an axe already, and never gets a second.
        {"{_action: ADD_ITEM, _target: axe}", false},
        {"{_action: ADD_ITEM, _target: gasmask}", true, [] { EXPECT_TRUE(Session().IsAvailable("gasmask")); }},
        {"{_action: DAMAGE_ITEM, _target: gasmask}", true, [] { EXPECT_TRUE(Session().IsDamaged("gasmask")); }},
        {"{_action: REMOVE_DAMAGED_ITEM, _target: gasmask}", true,
         [] { EXPECT_FALSE(Session().IsDamaged("gasmask")); }},
        {"{_action: USE_ITEM, _target: padlock}", false},
        // An item needs an object of its name in the room.
        {"{_action: ADD_ITEM, _target: crowbar}", false},
        {"{_action: REMOVE_RANDOM_ITEM, _value: 5}", true, [] { EXPECT_TRUE(Session().GetAvailableItems().empty()); }},
        {"{_action: REMOVE_RANDOM_ITEM, _value: 1}", false},
    });
}

TEST_F(EventEffectTest, MembersAreReachedByNameOrAsTheWholeFamily) {
    // The son's cases hang together: he survives under protection, dies without it, cannot have
    // his sanity changed while dead, and is brought back. Death for the whole family at once is
    // refused even without protection. The dog's death goes through with protection on, so that
    // shield does not reach the special members.
    Check({
        {"{_action: SET_TIRED, _target: dad, _value: 1}", true},
        // Asked twice, it changes nothing the second time.
        {"{_action: SET_HURT, _target: mom, _value: 1}", true, [] { EXPECT_TRUE(Member("mom").Hurt()); }},
        {"{_action: SET_HURT, _target: mom, _value: 1}", false},
        {"{_action: CHANGE_HEALTH, _target: ALL_CHARS_IN_SHELTER, _value: -10}", true,
         [] {
             // The loss of 10 reaches each member once, from 100 down to 90. This must run before
             // the son's death and the other changes below.
             for (const Character* member : Family().GetCharacters(false)) EXPECT_EQ(member->Health(), 90);
         }},
        {"{_action: SET_DEAD, _target: ALL_CHARS_IN_SHELTER}", false},
        {"{_action: SET_DEAD, _target: son}", false, [] {}, true},
        {"{_action: SET_DEAD, _target: son}", true, [] { EXPECT_TRUE(Member("son").Dead()); }},
        {"{_action: CHANGE_SANITY, _target: son, _value: -5}", false},
        {"{_action: SET_ALIVE, _target: son}", true, [] { EXPECT_FALSE(Member("son").Dead()); }},
        {"{_action: SET_ALIVE_SPECIAL, _target: dog}", true, [] { EXPECT_FALSE(Member("dog").Dead()); }},
        {"{_action: SET_DEAD_SPECIAL, _target: dog}", true, [] {}, true},
        // Protection keeps a member from leaving, not from coming back.
        {"{_action: SET_GONE, _target: daughter, _value: 0}", false, [] {}, true},
        {"{_action: SET_GONE, _target: daughter, _value: 1}", true, [] { EXPECT_TRUE(Member("daughter").Gone()); },
         true},
        {"{_action: REMOVE_THIRST, _target: uncle}", false},
        {"{_action: CHANGE_ENERGY, _target: CURRENT_EXPEDITION_CHAR, _value: 5}", false},
    });
}

TEST_F(EventEffectTest, FlagsKeepTheirTypesAndBadTextSetsNothing) {
    // Must exist before the cases run, to catch the errors that they log.
    LogCapture log;
    // "fAlSe" is read without regard to case. "maybe" cannot be read, so the flag stays false, yet
    // the effect returns true. A counter that was not set starts from 0 and becomes 1; then 41 is
    // set and raised to 42, and "lots" leaves it there.
    Check({
        {"{_action: SET_FLAG, _target: Open, _value: 1}", true, [] { EXPECT_TRUE(Events().Flags().Bool("Open")); }},
        {"{_action: SET_FLAG, _target: Open, _flagValue: fAlSe}", true,
         [] { EXPECT_FALSE(Events().Flags().Bool("Open")); }},
        {"{_action: SET_FLAG, _target: Open, _flagValue: maybe}", true,
         [] { EXPECT_FALSE(Events().Flags().Bool("Open")); }},
        {"{_action: INCREMENT_FLAG, _target: Visits}", true, [] { EXPECT_EQ(Events().Flags().Int("Visits"), 1); }},
        {"{_action: SET_FLAG_INT, _target: Visits, _flagValue: '41'}", true},
        {"{_action: INCREMENT_FLAG, _target: Visits}", true, [] { EXPECT_EQ(Events().Flags().Int("Visits"), 42); }},
        {"{_action: SET_FLAG_INT, _target: Visits, _flagValue: lots}", true,
         [] { EXPECT_EQ(Events().Flags().Int("Visits"), 42); }},
        // A flag of another type is neither counted nor read as a number.
        {"{_action: INCREMENT_FLAG, _target: Open}", true, [] { EXPECT_EQ(Events().Flags().Int("Open"), 0); }},
        {"{_action: SET_FLAG_STRING, _target: Guest, _flagValue: cat}", true,
         [] { EXPECT_EQ(Events().Flags().Text("Guest"), "cat"); }},
        {"{_action: MESSAGE, _setFlagName: Told}", true, [] { EXPECT_TRUE(Events().Flags().Bool("Told")); }},
    });
    // An assertion, as the lines below index the list. The two errors come from "maybe" and
    // "lots", in the order of the cases; raising a flag of another type logs none.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(log.errors[1], "Can't parse string value to int.");
    EXPECT_THAT(log.errors[0], testing::HasSubstr("neither True nor False"));
}

TEST_F(EventEffectTest, GoalsCountdownProtectionAndTheSchedule) {
    // The repeated cases show which effects mind being asked twice. A second countdown and a
    // second scheduling of the same event are refused, while taking an event off the schedule
    // returns true even if it is no longer there. The scheduled day is 1 + 3 + 2 = 6. Once the
    // goal is achieved, failing it is refused.
    Check({
        {"{_action: START_COUNTDOWN}", true, [] { EXPECT_TRUE(Events().EndCountdownActive()); }},
        {"{_action: START_COUNTDOWN}", false},
        {"{_action: CHANGE_PROTECTION, _value: 200}", true},
        {"{_action: CONSUME_PROTECTION}", true, [] { EXPECT_TRUE(Events().CanUseProtection()); }},
        // The day's number, the value and the drawn delay add up.
        {"{_action: SCHEDULE_EVENT, _target: PawPrints, _value: 3, _delay: 2}", true,
         [] { EXPECT_EQ(Events().FindScheduledEvent("PawPrints")->NextOcurrenceDay(), 6); }},
        {"{_action: SCHEDULE_EVENT, _target: PawPrints, _value: 3}", false},
        {"{_action: SCHEDULE_EVENT, _target: NoSuchEvent}", false},
        {"{_action: DESCHEDULE_EVENT, _target: PawPrints}", true,
         [] { EXPECT_FALSE(Events().IsEventScheduled("PawPrints")); }},
        {"{_action: DESCHEDULE_EVENT, _target: PawPrints}", true},
        {"{_action: ACHIEVE_GOAL, _value: 2}", true,
         [] { EXPECT_EQ(Events().Resolution(), EGameResolution::ARMY_RESCUE); }},
        {"{_action: FAIL_GOAL, _value: 1}", false, [] { EXPECT_FALSE(Events().GoalFailed()); }},
        {"{_action: SET_CONCLUSION_PARAM, _target: rocket}", true},
        {"{_action: PLAY_SOUND_START, _target: Siren, _value: 5}", true},
        {"{_action: PLAY_SOUND_START, _target: Birds, _value: 1}", false},
        {"{_action: NONE}", false},
    });
    // The whole list is compared, so this also shows that no other case added a word.
    EXPECT_EQ(Session().Conclusion().Parameters(), std::vector<std::string>{"rocket"});
}

TEST_F(EventEffectTest, ExclusiveEffectsAndConditionsDecideBeforeTheDraw) {
    EventEffect exclusive = ReadRecord<EventEffect>("{_action: MESSAGE, _exclusive: true}");
    // The first argument being true keeps an exclusive effect from running. The same object runs
    // on the next line, so a refusal does not use it up.
    EXPECT_FALSE(exclusive.Execute(true, false));
    EXPECT_TRUE(exclusive.Execute(false, false));

    const EventContext none;
    // An effect without conditions passes.
    EXPECT_TRUE(ReadRecord<EventEffect>("{_action: MESSAGE}").Test(none));
    // Conditions not marked as excluding need at least one among them that holds, and here neither
    // does.
    EXPECT_FALSE(ReadRecord<EventEffect>("{_action: MESSAGE, _conditions: [{_type: NONE, _exclusionCondition: false}, "
                                         "{_type: NONE, _exclusionCondition: false}]}")
                     .Test(none));
    // One condition that holds is enough when the failing one is not excluding.
    EXPECT_TRUE(
        ReadRecord<EventEffect>("{_action: MESSAGE, _conditions: [{_type: CHANCE}, {_type: NONE, _exclusionCondition: "
                                "false}]}")
            .Test(none));
    // The same pair, but `NONE` keeps the default and is excluding, so its failure decides against
    // the effect although the other condition holds.
    EXPECT_FALSE(
        ReadRecord<EventEffect>("{_action: MESSAGE, _conditions: [{_type: CHANCE}, {_type: NONE}]}").Test(none));
}

TEST_F(EventEffectTest, TheRestOfTheActionsReachWhatTheyName) {
    // The order counts here too. The axe is hidden before it can be shown again, and a padlock
    // already damaged is not given twice. That padlock does not appear among the added items,
    // which hold just the random one. Hunger goes from 100 to 70, and a counter that was not set
    // goes to -1. `REMOVE_ALL_ITEMS` stands last because it empties the store.
    Check({
        {"{_action: HIDE, _target: axe}", true, [] { EXPECT_FALSE(SurvivalGUI::IsShown("axe")); }},
        {"{_action: HIDE, _target: axe}", false},
        {"{_action: SHOW, _target: axe}", true, [] { EXPECT_TRUE(SurvivalGUI::IsShown("axe")); }},
        {"{_action: SET_CRAZY, _target: dad, _value: 1}", true, [] { EXPECT_EQ(Member("dad").Sanity(), 0); }},
        {"{_action: SET_SICK, _target: ALL_CHARS_IN_SHELTER, _value: 1}", true,
         [] { EXPECT_EQ(Member("son").Health(), 0); }},
        {"{_action: SET_FATIGUED, _target: mom, _value: 1}", true, [] { EXPECT_TRUE(Member("mom").Fatigued()); }},
        {"{_action: SET_PROGRESS, _target: daughter, _value: 3}", true,
         [] { EXPECT_EQ(Member("daughter").ProgressIndex(), 3); }},
        {"{_action: CHANGE_HUNGER, _target: son, _value: -30}", true, [] { EXPECT_EQ(Member("son").Hunger(), 70); }},
        {"{_action: REMOVE_THIRST, _target: ALL_CHARS_IN_SHELTER}", true},
        {"{_action: PLAY_SOUND_END, _target: Gunshot}", true, [] { EXPECT_TRUE(Control().IsEndSound()); }},
        {"{_action: PLAY_GROUP_SOUND_START, _target: Survival_Lamp, _value: 2}", true,
         [] { EXPECT_TRUE(Control().IsStartSound()); }},
        {"{_action: ADD_DAMAGED_ITEM, _target: padlock}", true, [] { EXPECT_TRUE(Session().IsDamaged("padlock")); }},
        {"{_action: ADD_DAMAGED_ITEM, _target: padlock}", false},
        {"{_action: ADD_RANDOM_ITEM}", true, [] { EXPECT_EQ(Events().AddedItems().size(), 1u); }},
        {"{_action: SET_FLAG_FLOAT, _target: Depth, _flagValue: '2.5'}", true},
        {"{_action: DECREMENT_FLAG, _target: Countdown}", true,
         [] { EXPECT_EQ(Events().Flags().Int("Countdown"), -1); }},
        {"{_action: SET_NEXT_EXPEDITION_RETURN_CHANCE_BONUS, _value: 20}", true,
         [] { EXPECT_EQ(Events().NextExpeditionReturnChanceBonus(), 20); }},
        {"{_action: SET_NEXT_EXPEDITION_RETURN_MSG, _target: srv_back_early}", true,
         [] { EXPECT_EQ(Events().NextExpeditionReturnMsg(), "srv_back_early"); }},
        {"{_action: SET_NEXT_EXPEDITION_START_MSG, _target: srv_off_early}", true,
         [] { EXPECT_EQ(Events().NextExpeditionStartMsg(), "srv_off_early"); }},
        {"{_action: SET_CUSTOM_CONCLUSION_TEXT, _target: srv_moon}", true,
         [] { EXPECT_EQ(Session().Conclusion().CustomConclusionText(), "srv_moon"); }},
        {"{_action: SET_CUSTOM_CONCLUSION_AUDIO, _target: JingleCat}", true,
         [] { EXPECT_EQ(Session().Conclusion().CustomConclusionAudio(), "JingleCat"); }},
        {"{_action: LOCK_INTERACTION, _value: 1}", true, [] { EXPECT_TRUE(Control().InteractionLock()); }},
        {"{_action: FORCE_RETURN_FROM_EXPEDITION}", true, [] { EXPECT_TRUE(Events().ForceReturnFromExpedition()); }},
        {"{_action: UNLOCK_ACHIEVEMENT, _target: ACH_MUTANT}", true,
         [] { EXPECT_TRUE(Player().IsAchievementUnlocked("ACH_MUTANT")); }},
        // No event of the day's sends anybody, so nobody goes.
        {"{_action: SEND_EXPEDITION, _target: son}", false},
        {"{_action: REMOVE_ALL_ITEMS}", true,
         [] {
             // Clearing the items takes the rations as well, and the loss is also entered as a
             // negative change of food.
             EXPECT_TRUE(Session().GetAvailableItems().empty());
             EXPECT_FLOAT_EQ(Rations().Food(), 0);
             EXPECT_LT(Events().FoodChange(), 0);
         }},
    });
}
