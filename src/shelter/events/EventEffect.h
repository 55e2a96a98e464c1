// One authored consequence of an event: an action on a target, with its own conditions, chance and journal texts.
// EventActions.cpp has what each action does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shelter/events/EventCondition.h"

namespace engine {
class Object;
}

enum class EEventEffectAction {
    NONE,
    SHOW,
    HIDE,
    ADD_FOOD,
    REMOVE_FOOD,
    ADD_WATER,
    REMOVE_WATER,
    DAMAGE_ITEM,
    USE_ITEM,
    SET_TIRED,
    SET_CRAZY,
    SET_DEAD,
    SET_SICK,
    SET_HURT,
    SET_FATIGUED,
    SET_PROGRESS,
    SET_SPECIAL,
    CHANGE_ENERGY,
    CHANGE_HEALTH,
    CHANGE_HUNGER,
    CHANGE_SANITY,
    START_COUNTDOWN,
    PLAY_SOUND_END,
    PLAY_GROUP_SOUND_END,
    ACHIEVE_GOAL,
    FAIL_GOAL,
    MESSAGE,
    ADD_ITEM,
    SEND_EXPEDITION,
    ADD_DAMAGED_ITEM,
    SCHEDULE_EVENT,
    DESCHEDULE_EVENT,
    REMOVE_DAMAGED_ITEM,
    SET_FLAG,
    REMOVE_ALL_ITEMS,
    SET_ALIVE,
    REMOVE_RANDOM_ITEM,
    UNLOCK_ACHIEVEMENT,
    SET_NEXT_EXPEDITION_RETURN_CHANCE_BONUS,
    ADD_RANDOM_ITEM,
    SET_GONE,
    CHANGE_PROTECTION,
    CONSUME_PROTECTION,
    EXECUTE_EVENT,
    REMOVE_THIRST,
    PROGRESS_ACHIEVEMENT,
    SET_FLAG_INT,
    SET_FLAG_STRING,
    SET_FLAG_FLOAT,
    INCREMENT_FLAG,
    DECREMENT_FLAG,
    SET_ALIVE_SPECIAL,
    SET_DEAD_SPECIAL,
    SET_NEXT_EXPEDITION_RETURN_MSG,
    SET_CUSTOM_CONCLUSION_TEXT,
    SET_CONCLUSION_PARAM,
    SET_NEXT_EXPEDITION_START_MSG,
    LOCK_INTERACTION,
    SET_CUSTOM_CONCLUSION_AUDIO,
    PLAY_SOUND_START,
    PLAY_GROUP_SOUND_START,
    SET_CUSTOM_EXPEDITION_QUESTION,
    FORCE_RETURN_FROM_EXPEDITION,
};

engine::EnumNames NamesOf(EEventEffectAction);

class EventEffect {
public:
    static void Describe(engine::TypeBuilder<EventEffect>& type);

    EventEffect() = default;
    EventEffect(EEventEffectAction action, std::string target, int value, std::vector<EventCondition> conditions = {})
        : _target(std::move(target)), _action(action), _value(value), _conditions(std::move(conditions)) {}

    /// Whether no exclusive condition fails and at least one condition passes, or there are none.
    bool Test(const EventContext& context) const;
    /// Returns whether it took place. Under `protection` nobody is killed.
    bool Execute(bool otherEventsAlreadyExecuted, bool protection);

    /// Draws the delay, unless it has one.
    void Initialize();
    /// Puts a delayed effect's description into the journal.
    void PrintMessage() const;

    const std::string& Target() const { return _target; }
    EEventEffectAction Action() const { return _action; }
    int Value() const { return _value; }
    const std::string& FlagValue() const { return _flagValue; }
    int Chance() const { return _chance; }
    bool Exclusive() const { return _exclusive; }
    const std::string& Description() const { return _description; }
    const std::string& ShortDescription() const { return _shortDescription; }
    const std::string& SetFlagName() const { return _setFlagName; }
    const std::vector<EventCondition>& Conditions() const { return _conditions; }
    /// For editing the record: a condition with its defaults at the end of the list, or the last one taken away.
    EventCondition& AddCondition() { return _conditions.emplace_back(); }
    void RemoveCondition() {
        if (!_conditions.empty()) _conditions.pop_back();
    }
    bool CanBeRunOnExpeditionChars() const { return _canBeRunOnExpeditionChars; }
    /// In days.
    int Delay() const { return _delay; }
    void SetDelay(int days) { _delay = days; }
    int DelayMin() const { return _delayMin; }
    int DelayMax() const { return _delayMax; }
    /// Whether the action needs no object of the target's name in the room.
    bool SkipTarget() const;
    /// Takes the authored fields and the conditions of another, without its flag text; none changes nothing.
    void CopyFrom(const EventEffect* effect);

private:
    /// Who or what an effect works on in one run.
    struct Aim {
        std::string name;
        engine::Object* object = nullptr;
        /// "ALL_CHARS_IN_SHELTER": the whole family list.
        bool everybody = false;
        /// The member may be away on an expedition.
        bool mayBeAway = false;
    };

    /// Resolves a special target word anew on each run; false when it stands for nobody.
    bool ResolveSpecialTarget(Aim& aim) const;
    bool CanReach(const Aim& aim) const;
    /// EventActions.cpp. Returns whether the action took place.
    bool Act(const Aim& aim, bool protection);

    std::string _target;
    EEventEffectAction _action = EEventEffectAction::NONE;
    int _value = 0;
    std::string _flagValue;
    int _chance = 100;  // per cent
    /// Skipped once an earlier effect of the same list has taken place.
    bool _exclusive = false;
    std::string _description;
    /// For the family's story.
    std::string _shortDescription;
    /// Set to true when the effect takes place.
    std::string _setFlagName;
    bool _canBeRunOnExpeditionChars = false;
    std::vector<EventCondition> _conditions;
    int _delayMin = 0;
    int _delayMax = 0;  // excluded
    int _delay = 0;
};
