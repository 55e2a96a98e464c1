/*
 * Decides whether a condition attached to an event is met at the moment it is asked. Test is the
 * way in: it makes the chance draw, lets Holds evaluate the condition's type, and applies the
 * negation last. Holds reads the live state of the shelter through TheShelter, while the context
 * supplies what belongs to the event being judged, such as the item used. Questions about family
 * members go through small helpers that treat a missing member as a plain false. Evaluating
 * changes nothing in the condition itself.
 */
#include "shelter/events/EventCondition.h"

#include <functional>

#include "data/session/GameSessionData.h"
#include "engine/core/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/text/Format.h"
#include "shelter/TheShelter.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/events/EventManager.h"
#include "shelter/events/SurvivalEvent.h"
#include "shelter/family/Character.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/family/RationManager.h"

namespace {

// Compared exactly, case included. Only AnyOrNamed and WasOnPreviousExpedition know this word;
// elsewhere it is looked up like an ordinary name and finds whoever bears it, if anybody.
constexpr std::string_view ANY_CHAR_IN_SHELTER = "ANY_CHAR_IN_SHELTER";

using MemberTest = bool (*)(const Character&);

/// The named family member passes, or with the special word anybody in the family list does.
bool AnyOrNamed(std::string_view target, MemberTest test) {
    // MemberTest is a bare function pointer, so the tests passed in cannot capture anything,
    // `_value` included. An empty family, or a name nobody has, gives false.
    const CharacterManager& family = TheShelter::Family();
    if (target == ANY_CHAR_IN_SHELTER) {
        for (const Character* member : family.GetCharacters(false)) {
            if (member && test(*member)) return true;
        }
        return false;
    }
    const Character* member = family.GetCharacter(target, false);
    return member && test(*member);
}

// For questions where the special word has no meaning: the target is taken as a name and nothing
// else.
bool Named(std::string_view target, MemberTest test) {
    const Character* member = TheShelter::Family().GetCharacter(target, false);
    return member && test(*member);
}

// `value` is the number of listed items that must be in stock in their required count, not an
// amount of one item. An event without items gives false whatever the value.
bool HasRequiredItems(const SurvivalEvent* event, int value) {
    if (!event) return false;
    const GameSessionData& session = TheShelter::Session();
    int needed = value;
    for (int i = 0; i < event->ItemCount(); ++i) {
        const std::optional<std::string> item = event->GetItem(i);
        if (!item) continue;
        // `needed` drops only for an item that is sufficiently stocked, because && skips the
        // decrement otherwise. With a value of 2 and the first and third of three items in stock,
        // it goes 2, 1, 1, 0 and the answer is true. A value of zero or less acts like 1.
        if (session.GetAvailableItemCount(std::string_view(*item)) >= event->GetItemCount(*item) && --needed <= 0) {
            return true;
        }
    }
    return false;
}

// With the special word, the question is whether the last explorer is available now; with a name,
// only whether that member was the last explorer. Before any expedition has set one, both give
// false.
bool WasOnPreviousExpedition(std::string_view target) {
    const Character* previous = TheShelter::Events().PrevExpeditionChar();
    if (target == ANY_CHAR_IN_SHELTER) return previous && TheShelter::Family().IsCharAvailable(previous->Name());
    const Character* member = TheShelter::Family().GetCharacter(target, false);
    return member && previous && member->Name() == previous->Name();
}

}  // namespace

// The strings are the names by which reflection finds the members, independent of the C++ names,
// so they have to stay as they are when a member is renamed. Fields are bound directly, properties
// through their accessors.
void EventCondition::Describe(engine::TypeBuilder<EventCondition>& type) {
    type.Field("_exclusionCondition", &EventCondition::_exclusionCondition)
        .Field("_target", &EventCondition::_target)
        .Field("_type", &EventCondition::_type)
        .Field("_negate", &EventCondition::_negate)
        .Field("_value", &EventCondition::_value)
        .Field("_chance", &EventCondition::_chance)
        .Property("ExclusiveCondition", &EventCondition::ExclusiveCondition)
        .Property("Target", &EventCondition::Target)
        .Property("ConditionType", &EventCondition::ConditionType)
        .Property("Negate", &EventCondition::Negate)
        .Property("Value", &EventCondition::Value)
        .Property("Chance", &EventCondition::Chance)
        .Method("GetStr", &EventCondition::GetStr);
}

// A chance of 100 or more passes without using up a random number. Below that, the draw has to be
// smaller than the chance: 30 passes on 0 to 29, and 0 does not pass at all.
bool PassesChance(int chance) {
    return chance >= 100 || engine::Random::Int(0, 100) < chance;
}

bool EventCondition::Test(const EventContext& context) const {
    // A failed draw is final, whatever the negation says.
    if (!PassesChance(_chance)) return false;
    // Comparing with `!=` flips the answer when `_negate` is set. A missing member gives false in
    // Holds, so a negated IS_CHAR_DEAD is true for a name nobody has.
    return Holds(context) != _negate;
}

// Gives the bare answer for the type, without chance or negation; callers who want the full
// verdict go through Test.
bool EventCondition::Holds(const EventContext& context) const {
    using C = EEventCondition;
    EventManager& events = TheShelter::Events();
    const GameSessionData& session = TheShelter::Session();
    const RationManager& rations = TheShelter::Rations();
    const auto days = session.DaysSurvived();
    // Rations are compared as floats, exactly and without tolerance. Above and below are strict:
    // at exactly `_value`, only the EQUALS types hold.
    const auto value = static_cast<float>(_value);

    switch (_type) {
        case C::NONE: return false;
        // The draw in Test has already decided by the time this is reached, so a CHANCE condition
        // with `_chance` 25 holds in about a quarter of the cases.
        case C::CHANCE: return true;
        case C::WAS_EVENT_SUCCESFUL: return events.WasEventSuccessful(_target);
        case C::WAS_EVENT_FAILED: return !events.WasEventSuccessful(_target);
        case C::WAS_EVENT: return events.WasEventRun(_target);
        case C::WATER_EQUALS: return rations.Water() == value;
        case C::FOOD_EQUALS: return rations.Food() == value;
        case C::WATER_ABOVE: return rations.Water() > value;
        case C::WATER_BELOW: return rations.Water() < value;
        case C::FOOD_ABOVE: return rations.Food() > value;
        case C::FOOD_BELOW: return rations.Food() < value;
        case C::IS_CHAR_DEAD: return AnyOrNamed(_target, [](const Character& c) { return c.Dead(); });
        case C::IS_CHAR_SICK: return AnyOrNamed(_target, [](const Character& c) { return c.Sick(); });
        case C::IS_CHAR_TIRED: return AnyOrNamed(_target, [](const Character& c) { return c.Tired(); });
        case C::IS_CHAR_FATIGUED: return AnyOrNamed(_target, [](const Character& c) { return c.Fatigued(); });
        case C::IS_CHAR_CRAZY: return AnyOrNamed(_target, [](const Character& c) { return c.Crazy(); });
        case C::IS_CHAR_HURT: return AnyOrNamed(_target, [](const Character& c) { return c.Hurt(); });
        case C::IS_CHAR_HUNGRY: return AnyOrNamed(_target, [](const Character& c) { return c.IsHungry(); });
        case C::IS_CHAR_ON_EXPEDITION: return Named(_target, [](const Character& c) { return c.AwayOnExpedition(); });
        case C::WAS_CHAR_ON_EXPEDITION:
            return AnyOrNamed(_target, [](const Character& c) { return c.ExpeditionCount() > 0; });
        case C::WAS_CHAR_RESCUED: return Named(_target, [](const Character& c) { return c.GotToBunker(); });
        case C::HAS_ITEM_INCLUDING_EXPLORER: return session.IsAvailable(_target, true);
        case C::IS_ITEM_DAMAGED: return session.IsDamaged(_target);
        case C::IS_SHOWN: return TheShelter::Control().IsShown(_target);
        case C::IS_HIDDEN: return !TheShelter::Control().IsShown(_target);
        // Without the check for empty, a condition with no target would match a context in which
        // no item was used.
        case C::WAS_ITEM_USED: return !_target.empty() && _target == context.itemUsed;
        case C::IS_COUNTDOWN_ACTIVE: return events.EndCountdownActive();
        case C::WAS_GOAL_ACHIEVED: return events.GoalAchieved();
        case C::WAS_GOAL_FAILED: return events.GoalFailed();
        case C::IS_THERE_ANY_EXPEDITION: return events.CurrentExpeditionChar() != nullptr;
        case C::IS_CHAR_THIRSTY: return AnyOrNamed(_target, [](const Character& c) { return c.IsThirsty(); });
        case C::IS_CHAR_SPECIAL: return AnyOrNamed(_target, [](const Character& c) { return c.Special(); });
        // The comparison needs `_value`, which a MemberTest cannot carry, so the lookup is written
        // out here. The special word therefore does not apply to the progress types.
        case C::CHAR_PROGRESS_ABOVE: {
            const Character* member = TheShelter::Family().GetCharacter(_target, false);
            return member && member->ProgressIndex() > _value;
        }
        case C::CHAR_PROGRESS_BELOW: {
            const Character* member = TheShelter::Family().GetCharacter(_target, false);
            return member && member->ProgressIndex() < _value;
        }
        case C::HEADCOUNT_ABOVE: return TheShelter::Control().Headcount() > _value;
        case C::HEADCOUNT_BELOW: return TheShelter::Control().Headcount() < _value;
        case C::IS_CHAR_AVAILABLE:
            return AnyOrNamed(_target, [](const Character& c) { return CharacterManager::IsCharAvailable(&c); });
        // These two compare the other way round, and records rely on that.
        case C::DAYS_PASSED_ABOVE: return days < _value;
        // With 5 days survived and `_value` 10, DAYS_PASSED_ABOVE holds and this one does not. At
        // exactly 10 days neither does.
        case C::DAYS_PASSED_BELOW: return days > _value;
        case C::TEST_FLAG: return events.Flags().Bool(_target);
        case C::ITEM_COUNT_ABOVE: return session.GetAvailableItemCount(true) > _value;
        case C::ITEM_COUNT_BELOW: return session.GetAvailableItemCount(true) < _value;
        case C::ARE_CONTROL_CHARS_AVAILABLE: return TheShelter::Family().AreControlCharsAvailable();
        case C::WERE_ITEMS_REMOVED_BY_DECISION: return context.itemsRemoved;
        case C::IS_EVENT_SCHEDULED: return events.IsEventScheduled(_target);
        case C::IS_DIFFICULTY_EASY: return session.Difficulty() == EGameDifficulty::EASY;
        case C::IS_DIFFICULTY_NORMAL: return session.Difficulty() == EGameDifficulty::NORMAL;
        case C::IS_DIFFICULTY_HARD: return session.Difficulty() == EGameDifficulty::HARD;
        // Looks into the pack of whoever is out at the moment; with nobody on an expedition the
        // answer is false.
        case C::IS_ITEM_ON_EXPEDITION: {
            const Character* explorer = events.CurrentExpeditionChar();
            return explorer && explorer->HasInInventory(_target);
        }
        case C::IS_CHAR_GONE: return AnyOrNamed(_target, [](const Character& c) { return c.Gone(); });
        case C::IS_COUNTDOWN_OVER: return events.IsCountdownUp();
        case C::CAN_USE_PROTECTION: return events.CanUseProtection();
        case C::IS_CHAR_STARVING: return AnyOrNamed(_target, [](const Character& c) { return c.IsStarving(); });
        case C::IS_CHAR_DEHYDRATED: return AnyOrNamed(_target, [](const Character& c) { return c.IsDehydrated(); });
        case C::YES_DECISIONS_ABOVE: return events.YesDecisions() > _value;
        case C::NO_DECISIONS_ABOVE: return events.NoDecisions() > _value;
        case C::HAS_ITEM_EXCLUDING_EXPLORER: return session.IsAvailable(_target, false);
        // The only type that needs the context's parent event; without one it gives false.
        case C::HAS_EVENT_REQUIRED_ITEMS: return HasRequiredItems(context.parentEvent, _value);
        case C::IS_SPECIAL_CHAR_AVAILABLE: return TheShelter::Family().IsSpecialCharAvailable(_target);
        case C::WAS_CHAR_ON_PREV_EXPEDITION: return WasOnPreviousExpedition(_target);
        case C::IS_START_SOUND: return TheShelter::Control().IsStartSound();
        case C::IS_END_SOUND: return TheShelter::Control().IsEndSound();
    }
    // Catches a `_type` number that matches no case. Like NONE, it becomes true under negation.
    return false;
}

std::string EventCondition::GetStr() const {
    const auto word = [](bool value) { return value ? "True" : "False"; };
    // The placeholders are numbered, so a new field needs both its number in the text and its
    // argument at the matching position. The type is printed by its enumerator name, not as a
    // number.
    return engine::Format(
        "ExclusiveCondition: [{0}]\t Target: [{1}]\t ConditionType: [{2}]\t Negate: [{3}]\t "
        "Value: [{4}]\t Chance: [{5}]",
        word(_exclusionCondition), _target, NamesOf(_type).NameOf(static_cast<int>(_type)), word(_negate), _value,
        _chance);
}
