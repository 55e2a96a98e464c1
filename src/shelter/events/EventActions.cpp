// What each action of an event effect does. Each returns whether it took place; one that did not changes nothing.
#include <charconv>
#include <system_error>

#include "data/items/Item.h"
#include "data/options/Settings.h"
#include "data/profile/Profile.h"
#include "data/session/GameSessionData.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "shelter/TheShelter.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/events/EventEffect.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/Character.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/family/ItemManager.h"
#include "shelter/family/RationManager.h"
#include "shelter/journal/SurvivalGUI.h"

namespace {

using A = EEventEffectAction;

/// Brings one member's state to `state`; a single member that has it already is a failure, the whole family never.
template <class Get, class Change>
bool SetState(const std::string& target, bool everybody, bool state, Get get, Change change) {
    // `get` reads and `change` writes the same trait, so another state action only needs a pair of
    // lambdas. Null list entries and unknown names are sorted out here, which lets both lambdas
    // take a plain reference.
    CharacterManager& family = TheShelter::Family();
    if (everybody) {
        for (Character* member : family.GetCharacters(false)) {
            // The setter runs only for members whose state really differs. With three members of
            // whom one is already tired, SET_TIRED with value 1 calls SetTired twice.
            if (member && get(*member) != state) change(*member);
        }
        return true;
    }
    Character* member = family.GetCharacter(target, false);
    if (!member || get(*member) == state) return false;
    change(*member);
    return true;
}

/// Changes every member that is meant; unknown names change nobody and still take place.
template <class Change>
bool ForMembers(const std::string& target, bool everybody, Change change) {
    // Unlike SetState, this compares nothing beforehand, since its changes, such as adding to
    // hunger, have no state to be in already. A caller that must fail on an unknown name has to
    // look the member up first, as REMOVE_THIRST does.
    CharacterManager& family = TheShelter::Family();
    if (everybody) {
        for (Character* member : family.GetCharacters(false)) {
            if (member) change(*member);
        }
        return true;
    }
    if (Character* member = family.GetCharacter(target, false)) change(*member);
    return true;
}

// Records the item's template with the event manager; a name without a template leaves no record.
// Taking the item out of the session is left to the caller.
void ReportRemoved(std::string_view name) {
    if (Item* item = TheShelter::Items().GetItemTemplate(name)) TheShelter::Events().AddRemovedItem(item);
}

/// What an expedition's event gives counts as brought back; an event of the day is not an expedition's.
void CountBroughtBack(int count) {
    // A count of zero or less is dropped, so an ADD_FOOD with a negative value does not lower the
    // total. The absence of a current event is what marks the giver as an expedition's event.
    if (count > 0 && !TheShelter::Events().CurrentEvent()) {
        TheShelter::Session().Conclusion().AddItemsBroughtBack(count);
    }
}

// Reports everything first and clears afterwards, because both the item names and the ration
// amounts are read from the state that is about to be wiped. It succeeds even when there was
// nothing to remove.
bool RemoveAllItems() {
    GameSessionData& session = TheShelter::Session();
    EventManager& events = TheShelter::Events();
    RationManager& rations = TheShelter::Rations();
    for (const std::string& name : session.GetAvailableItems()) ReportRemoved(name);
    // The whole stock is booked as a negative change: with 4 food left, -4 is reported. After
    // ResetRations the amount to report could no longer be read here.
    events.AddFoodChange(-rations.Food());
    events.AddWaterChange(-rations.Water());
    session.RemoveAllItems();
    rations.ResetRations(true, true);
    return true;
}

// Takes up to `count` items and stops early once the session has none left to give. With a count
// of 3 and two removable items, two go and the result is true; it is false only if nothing went,
// which includes a count of zero or less.
bool RemoveRandomItems(int count) {
    int removed = 0;
    for (; removed < count; ++removed) {
        const std::optional<std::string> name = TheShelter::Session().RemoveRandomItem();
        if (!name) break;
        ReportRemoved(*name);
    }
    return removed > 0;
}

// Three outcomes: true, false, or no value for any other text, an empty one included. SetFlag
// needs the third to tell a wrong word from a plain False.
std::optional<bool> ParseBoolWord(std::string_view text) {
    if (engine::EqualsIgnoringCase(text, "true")) return true;
    if (engine::EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

// Accepts the text only if all of it, apart from surrounding blanks, is one number that fits the
// type. from_chars ignores the locale, so the decimal separator is a point everywhere, and it
// takes no leading plus sign.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = engine::Trim(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The error covers empty text, non-numbers and overflow; the end check covers leftovers. As an
    // int, "1.5" parses as 1 but stops at the point, so it is refused instead of being cut to 1.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The text has priority and the number counts only when the text is empty: text "False" with value
// 1 sets the flag to false, while empty text with value 1 sets it to true. An empty name or an
// unusable word leaves the flags untouched, yet the action still counts as done.
bool SetFlag(const std::string& name, const std::string& text, int value) {
    if (name.empty()) return true;
    if (text.empty()) {
        TheShelter::Events().Flags().Set(name, value != 0);
    } else if (const std::optional<bool> flag = ParseBoolWord(text)) {
        TheShelter::Events().Flags().Set(name, *flag);
    } else {
        engine::Log::Error("The flag {} cannot be set to \"{}\", which is neither True nor False.", name, text);
    }
    return true;
}

// The template argument decides both how the text is parsed and which type is handed to Set. Text
// that does not parse is logged, the flag keeps what it had, and the result is still true.
template <class Number>
bool SetNumberFlag(const std::string& name, const std::string& text, const char* failure) {
    if (name.empty()) return true;
    if (const std::optional<Number> number = ParseNumber<Number>(text)) {
        TheShelter::Events().Flags().Set(name, *number);
    } else {
        engine::Log::Error("{}", failure);
    }
    return true;
}

// Works only from within a running event, since the length of the trip and what it ignores are
// read from that event. It also fails while another expedition is running or when the name is
// unknown, and all of this is checked before the member is touched.
bool SendExpedition(const std::string& target) {
    EventManager& events = TheShelter::Events();
    const SurvivalEvent* event = events.CurrentEvent();
    Character* member = TheShelter::Family().GetCharacter(target, false);
    if (events.IsExpeditionRunning() || !member || !event) return false;
    const int days = event->CustomExpeditionTime();
    member->GoOnExpedition(days, days, event->IgnoreExpeditionEvent(), event->IgnoreExpeditionRisks(), true);
    return true;
}

// Looks the member up with `true`, where the ordinary actions pass `false`. Unlike SET_ALIVE, it
// refuses a member who is not dead, so the stats of a living one are not overwritten.
bool ReviveSpecial(const std::string& target) {
    Character* member = TheShelter::Family().GetCharacter(target, true);
    if (!member || !member->Dead()) return false;
    member->SetAlive(50, 50, 50, 0);
    return true;
}

// Differs from Kill in the lookup, in recording no death reason and in not being stopped by
// protection. CanDie has the last word in both.
bool KillSpecial(const std::string& target) {
    Character* member = TheShelter::Family().GetCharacter(target, true);
    if (!member || member->Dead() || !member->CanDie()) return false;
    member->SetDead(EDeathReason::NONE);
    member->SetIgnoreNextStatusUpdate(true);
    return true;
}

// There is no killing of the whole family at once: `everybody` is refused outright, just as
// protection is. Someone already dead is refused too, so the first death reason stays.
bool Kill(const std::string& target, bool everybody, int reason, bool protection) {
    if (protection || everybody) return false;
    Character* member = TheShelter::Family().GetCharacter(target, false);
    if (!member || member->Dead() || !member->CanDie()) return false;
    // Zero or a negative value means the general reason KILLED. A positive value is taken as the
    // enumerator's own number without a range check, so event data has to match EDeathReason.
    member->SetDead(reason <= 0 ? EDeathReason::KILLED : static_cast<EDeathReason>(reason));
    member->SetIgnoreNextStatusUpdate(true);
    return true;
}

bool SetGone(const std::string& target, bool everybody, bool gone, bool protection) {
    // Protection stops a member from leaving but not from coming back.
    if (protection && !gone) return false;
    CharacterManager& family = TheShelter::Family();
    if (everybody) {
        for (Character* member : family.GetCharacters(false)) {
            if (member && !member->Dead() && !member->Gone() && !member->AwayOnExpedition()) member->SetGone(gone);
        }
        return true;
    }
    Character* member = family.GetCharacter(target, false);
    // A single member must be alive, not on an expedition and not yet in the wanted state;
    // otherwise nothing changes and the action fails.
    if (!member || member->Dead() || member->AwayOnExpedition() || member->Gone() == gone) return false;
    member->SetGone(gone);
    return true;
}

// Runs another event at once, inside the current effect, and not on a later day as SCHEDULE_EVENT
// does. An empty or unknown name fails before anything is executed.
bool RunEvent(const std::string& name) {
    if (name.empty()) return false;
    EventManager& events = TheShelter::Events();
    SurvivalEvent* event = events.FindEvent(name);
    if (!event) return false;
    return events.ExecuteEvent(event, TheShelter::Today(), {.forceInitialize = true}) > 0;
}

}  // namespace

// `_action` decides what the other inputs mean: the aim's name may be a member, an item, an event,
// a flag, a sound or a text, and `_value` an amount, a switch or an enumerator. Protection matters
// only to SET_DEAD and SET_GONE; the other actions do not look at it.
bool EventEffect::Act(const Aim& aim, bool protection) {
    SurvivalControl& control = TheShelter::Control();
    EventManager& events = TheShelter::Events();
    GameSessionData& session = TheShelter::Session();
    RationManager& rations = TheShelter::Rations();
    const std::string& target = aim.name;
    const bool all = aim.everybody;
    // Any nonzero value, negative ones included, switches a state on.
    const bool state = _value != 0;

    switch (_action) {
        case A::NONE: return false;
        case A::SHOW:
            // Without an object, showing counts as done, whereas HIDE reports a failure.
            if (!aim.object) return true;
            if (control.IsItemVisible(aim.object)) return false;
            control.ShowItem(aim.object, true);
            return true;
        case A::HIDE:
            if (!aim.object || !control.IsItemVisible(aim.object)) return false;
            control.ShowItem(aim.object, false);
            return true;
        case A::ADD_FOOD:
            rations.AddSupplies(_value, 0);
            CountBroughtBack(_value);
            return true;
        // Whether the supplies could be consumed is the action's result, so an event can react to
        // it. Adding, by contrast, succeeds whatever the amount.
        case A::REMOVE_FOOD: return rations.ConsumeSupplies(static_cast<float>(_value), 0);
        case A::ADD_WATER:
            rations.AddSupplies(0, _value);
            CountBroughtBack(_value);
            return true;
        case A::REMOVE_WATER: return rations.ConsumeSupplies(0, static_cast<float>(_value));
        case A::DAMAGE_ITEM: return session.UseAvailableItem(target, true);
        case A::USE_ITEM: return session.UseAvailableItem(target, false);
        case A::SET_TIRED:
            return SetState(
                target, all, state, [](const Character& c) { return c.Tired(); },
                [state](Character& c) { c.SetTired(state, true, true); });
        case A::SET_CRAZY:
            return SetState(
                target, all, state, [](const Character& c) { return c.Crazy(); },
                [state](Character& c) { c.SetCrazy(state, true, true); });
        case A::SET_DEAD: return Kill(target, all, _value, protection);
        case A::SET_SICK:
            return SetState(
                target, all, state, [](const Character& c) { return c.Sick(); },
                [state](Character& c) { c.SetSick(state, true, true); });
        case A::SET_HURT:
            return SetState(
                target, all, state, [](const Character& c) { return c.Hurt(); },
                [state](Character& c) { c.SetHurt(state); });
        case A::SET_FATIGUED:
            return SetState(
                target, all, state, [](const Character& c) { return c.Fatigued(); },
                [state](Character& c) { c.SetFatigued(state); });
        // Sets the index to `_value` outright, while the CHANGE_ actions below pass `_value` on as
        // a change.
        case A::SET_PROGRESS: return ForMembers(target, all, [this](Character& c) { c.SetProgressIndex(_value); });
        case A::SET_SPECIAL:
            return SetState(
                target, all, state, [](const Character& c) { return c.Special(); },
                [state](Character& c) { c.SetSpecial(state); });
        case A::CHANGE_ENERGY: return ForMembers(target, all, [this](Character& c) { c.ChangeEnergy(_value); });
        case A::CHANGE_HEALTH: return ForMembers(target, all, [this](Character& c) { c.ChangeHealth(_value); });
        case A::CHANGE_HUNGER: return ForMembers(target, all, [this](Character& c) { c.ChangeHunger(_value); });
        case A::CHANGE_SANITY: return ForMembers(target, all, [this](Character& c) { c.ChangeSanity(_value); });
        case A::START_COUNTDOWN:
            if (events.EndCountdownActive()) return false;
            events.StartCountdown();
            return true;
        case A::PLAY_SOUND_END: return control.SetEndDaySound(target, 0);
        case A::PLAY_GROUP_SOUND_END: return control.SetEndDayGroupSound(target, 0);
        case A::ACHIEVE_GOAL: return events.AchieveGoal(static_cast<EGameResolution>(_value));
        case A::FAIL_GOAL: return events.FailGoal(static_cast<EGameResolution>(_value));
        case A::MESSAGE: return true;
        case A::ADD_ITEM:
            // `true` includes what the explorer carries, so an item that is out on an expedition
            // cannot be given a second time.
            if (session.IsAvailable(target, true)) return false;
            session.AddAvailableItem(target, 1, false);
            CountBroughtBack(1);
            return true;
        case A::SEND_EXPEDITION: return SendExpedition(target);
        case A::ADD_DAMAGED_ITEM:
            if (session.IsAvailable(target, false) || session.IsDamaged(target)) return false;
            // The item is first added intact and then used up with the damage flag, the same call
            // DAMAGE_ITEM makes. The order matters, as UseAvailableItem works on an available
            // item.
            session.AddAvailableItem(target, 1, false);
            session.UseAvailableItem(target, true);
            return true;
        case A::SCHEDULE_EVENT:
            // An event that is already scheduled keeps its day; the new request fails instead of
            // moving it.
            if (target.empty() || events.IsEventScheduled(target)) return false;
            // Both offsets add up: on day 10 with `_value` 2 and `_delay` 1, the event is set for
            // day 13.
            return events.ScheduleEvent(target, TheShelter::Today() + _value + _delay);
        case A::DESCHEDULE_EVENT: events.DescheduleEvent(target); return true;
        case A::REMOVE_DAMAGED_ITEM:
            // An intact copy in the shelter blocks the removal, even if the item is also listed as
            // damaged.
            if (session.IsAvailable(target, false) || !session.IsDamaged(target)) return false;
            return session.RemoveDamagedItem(target);
        case A::SET_FLAG: return SetFlag(target, _flagValue, _value);
        case A::REMOVE_ALL_ITEMS: return RemoveAllItems();
        case A::SET_ALIVE: {
            Character* member = TheShelter::Family().GetCharacter(target, false);
            if (!member) return false;
            member->SetAlive(50, 50, 50, 0);
            return true;
        }
        case A::REMOVE_RANDOM_ITEM: return RemoveRandomItems(_value);
        case A::UNLOCK_ACHIEVEMENT: TheShelter::Player().UnlockAchievement(target); return true;
        case A::SET_NEXT_EXPEDITION_RETURN_CHANCE_BONUS: events.SetNextExpeditionReturnChanceBonus(_value); return true;
        case A::ADD_RANDOM_ITEM: return TheShelter::Items().AddRandomItem(true, true) != nullptr;
        case A::SET_GONE: return SetGone(target, all, state, protection);
        case A::CHANGE_PROTECTION: events.ChangeProtection(_value); return true;
        case A::CONSUME_PROTECTION: return events.UseProtection(true);
        case A::EXECUTE_EVENT: return RunEvent(target);
        case A::REMOVE_THIRST:
            // ForMembers alone would report success for an unknown name, so the lookup is made
            // here to turn that case into a failure.
            if (!all && !TheShelter::Family().GetCharacter(target, false)) return false;
            return ForMembers(target, all, [](Character& c) { c.SetDaysSinceWater(0); });
        case A::PROGRESS_ACHIEVEMENT: control.ProgressAchievement(target, _value); return true;
        case A::SET_FLAG_INT: return SetNumberFlag<int>(target, _flagValue, "Can't parse string value to int.");
        case A::SET_FLAG_STRING:
            // An empty text does not clear the flag; the old value stays and the action still
            // succeeds.
            if (!target.empty() && !_flagValue.empty()) events.Flags().Set(target, _flagValue);
            return true;
        case A::SET_FLAG_FLOAT: return SetNumberFlag<float>(target, _flagValue, "Can't parse string value to float.");
        case A::INCREMENT_FLAG:
            if (!target.empty()) events.IncrementFlag(target);
            return true;
        case A::DECREMENT_FLAG:
            if (!target.empty()) events.DecrementFlag(target);
            return true;
        case A::SET_ALIVE_SPECIAL: return ReviveSpecial(target);
        case A::SET_DEAD_SPECIAL: return KillSpecial(target);
        // An empty target is passed on here, unlike in the conclusion actions below, where it
        // leaves the earlier setting in place.
        case A::SET_NEXT_EXPEDITION_RETURN_MSG: events.SetNextExpeditionReturnMsg(target); return true;
        case A::SET_CUSTOM_CONCLUSION_TEXT:
            if (!target.empty()) session.Conclusion().SetCustomConclusionText(target);
            return true;
        case A::SET_CONCLUSION_PARAM:
            if (!target.empty()) session.Conclusion().AddParameter(target);
            return true;
        case A::SET_NEXT_EXPEDITION_START_MSG: events.SetNextExpeditionStartMsg(target); return true;
        // Only positive values lock. A value of -1 unlocks, although `state` would be true for it.
        case A::LOCK_INTERACTION: control.SetInteractionLock(_value > 0); return true;
        case A::SET_CUSTOM_CONCLUSION_AUDIO:
            if (!target.empty()) session.Conclusion().SetCustomConclusionAudio(target);
            return true;
        case A::PLAY_SOUND_START: return control.SetStartDaySound(target, _value);
        case A::PLAY_GROUP_SOUND_START: return control.SetStartDayGroupSound(target, _value);
        case A::SET_CUSTOM_EXPEDITION_QUESTION:
            if (!target.empty()) TheShelter::Gui().SetExpeditionCustomLabel(target);
            return true;
        case A::FORCE_RETURN_FROM_EXPEDITION: events.SetForceReturnFromExpedition(true); return true;
    }
    // Reached only if `_action` holds a number that is no enumerator handled above; it then counts
    // as not having taken place.
    return false;
}
