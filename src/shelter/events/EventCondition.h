// One authored test of an event or of one of its effects. Its owner decides how several of them combine.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/core/EnumNames.h"

class SurvivalEvent;

enum class EEventCondition {
    NONE,
    CHANCE,
    WAS_EVENT_SUCCESFUL,
    WAS_EVENT_FAILED,
    WAS_EVENT,
    WATER_EQUALS,
    FOOD_EQUALS,
    WATER_ABOVE,
    WATER_BELOW,
    FOOD_ABOVE,
    FOOD_BELOW,
    IS_CHAR_DEAD,
    IS_CHAR_SICK,
    IS_CHAR_TIRED,
    IS_CHAR_FATIGUED,
    IS_CHAR_CRAZY,
    IS_CHAR_HURT,
    IS_CHAR_HUNGRY,
    IS_CHAR_ON_EXPEDITION,
    WAS_CHAR_ON_EXPEDITION,
    WAS_CHAR_RESCUED,
    HAS_ITEM_INCLUDING_EXPLORER,
    IS_ITEM_DAMAGED,
    IS_SHOWN,
    IS_HIDDEN,
    WAS_ITEM_USED,
    IS_COUNTDOWN_ACTIVE,
    WAS_GOAL_ACHIEVED,
    WAS_GOAL_FAILED,
    IS_THERE_ANY_EXPEDITION,
    IS_CHAR_THIRSTY,
    IS_CHAR_SPECIAL,
    CHAR_PROGRESS_ABOVE,
    CHAR_PROGRESS_BELOW,
    HEADCOUNT_ABOVE,
    HEADCOUNT_BELOW,
    IS_CHAR_AVAILABLE,
    DAYS_PASSED_ABOVE,
    DAYS_PASSED_BELOW,
    TEST_FLAG,
    ITEM_COUNT_ABOVE,
    ITEM_COUNT_BELOW,
    ARE_CONTROL_CHARS_AVAILABLE,
    WERE_ITEMS_REMOVED_BY_DECISION,
    IS_EVENT_SCHEDULED,
    IS_DIFFICULTY_EASY,
    IS_DIFFICULTY_NORMAL,
    IS_DIFFICULTY_HARD,
    IS_ITEM_ON_EXPEDITION,
    IS_CHAR_GONE,
    IS_COUNTDOWN_OVER,
    CAN_USE_PROTECTION,
    IS_CHAR_STARVING,
    IS_CHAR_DEHYDRATED,
    YES_DECISIONS_ABOVE,
    NO_DECISIONS_ABOVE,
    HAS_ITEM_EXCLUDING_EXPLORER,
    HAS_EVENT_REQUIRED_ITEMS,
    IS_SPECIAL_CHAR_AVAILABLE,
    WAS_CHAR_ON_PREV_EXPEDITION,
    IS_START_SOUND,
    IS_END_SOUND,
};

engine::EnumNames NamesOf(EEventCondition);

/// What a test is about beyond the state of the shelter.
struct EventContext {
    const SurvivalEvent* parentEvent = nullptr;
    /// The survival name of what the player handed over; empty for nothing.
    std::string_view itemUsed;
    /// Whether the decision took any items away.
    bool itemsRemoved = false;
};

class EventCondition {
public:
    static void Describe(engine::TypeBuilder<EventCondition>& type);

    EventCondition() = default;
    EventCondition(EEventCondition type, std::string target) : _target(std::move(target)), _type(type) {}

    /// A failed draw of the chance fails the test even when it is negated.
    bool Test(const EventContext& context) const;

    /// Whether it must hold by itself, rather than being one of several alternatives.
    bool ExclusiveCondition() const { return _exclusionCondition; }
    const std::string& Target() const { return _target; }
    EEventCondition ConditionType() const { return _type; }
    bool Negate() const { return _negate; }
    int Value() const { return _value; }
    int Chance() const { return _chance; }

    std::string GetStr() const;
    /// Takes the authored fields of another; none changes nothing.
    void CopyFrom(const EventCondition* condition) {
        if (condition) *this = *condition;
    }

private:
    bool Holds(const EventContext& context) const;

    bool _exclusionCondition = true;
    /// An event, an item, a family member, a flag or an object of the room.
    std::string _target;
    EEventCondition _type = EEventCondition::NONE;
    bool _negate = false;
    int _value = 0;
    int _chance = 100;  // per cent
};

/// Draws against an authored percentage; one of 100 or more draws nothing.
bool PassesChance(int chance);
