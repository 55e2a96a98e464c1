/*
 * Decides whether one authored effect applies and carries it out. Test combines the effect's
 * conditions; Execute does not call it, so a caller that wants the conditions respected has to ask
 * first. Execute builds an Aim from the authored target, resolves special target words, and puts
 * it through the reach, exclusivity and chance checks before Act is called. The resolved name goes
 * into the Aim and not into _target, so a word such as ANY_CHAR_IN_SHELTER can stand for somebody
 * else on the next run.
 */
#include "shelter/events/EventEffect.h"

#include "engine/core/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "shelter/TheShelter.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/Character.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/journal/SurvivalGUI.h"

namespace {

constexpr std::string_view CURRENT_EXPEDITION_CHAR = "CURRENT_EXPEDITION_CHAR";
constexpr std::string_view ANY_CHAR_IN_SHELTER = "ANY_CHAR_IN_SHELTER";
constexpr std::string_view ALL_CHARS_IN_SHELTER = "ALL_CHARS_IN_SHELTER";

// Relies on the order of EEventEffectAction: whatever is declared from SET_TIRED to CHANGE_SANITY
// counts, so an action inserted between them would accept the whole family too. SET_GONE and
// REMOVE_THIRST are declared further down and are therefore named singly.
bool AcceptsEverybody(EEventEffectAction action) {
    using A = EEventEffectAction;
    const int number = static_cast<int>(action);
    return (number >= static_cast<int>(A::SET_TIRED) && number <= static_cast<int>(A::CHANGE_SANITY)) ||
           action == A::SET_GONE || action == A::REMOVE_THIRST;
}

}  // namespace

void EventEffect::Describe(engine::TypeBuilder<EventEffect>& type) {
    // The strings are separate from the C++ names, so renaming a member does not rename what is
    // registered. _flagValue and _conditions are registered as fields only, and Delay is the one
    // property with a setter.
    type.Field("_target", &EventEffect::_target)
        .Field("_action", &EventEffect::_action)
        .Field("_value", &EventEffect::_value)
        .Field("_flagValue", &EventEffect::_flagValue)
        .Field("_chance", &EventEffect::_chance)
        .Field("_exclusive", &EventEffect::_exclusive)
        .Field("_description", &EventEffect::_description)
        .Field("_shortDescription", &EventEffect::_shortDescription)
        .Field("_setFlagName", &EventEffect::_setFlagName)
        .Field("_canBeRunOnExpeditionChars", &EventEffect::_canBeRunOnExpeditionChars)
        .Field("_conditions", &EventEffect::_conditions)
        .Field("_delayMin", &EventEffect::_delayMin)
        .Field("_delayMax", &EventEffect::_delayMax)
        .Field("_delay", &EventEffect::_delay)
        .Property("Target", &EventEffect::Target)
        .Property("Action", &EventEffect::Action)
        .Property("Value", &EventEffect::Value)
        .Property("Chance", &EventEffect::Chance)
        .Property("Exclusive", &EventEffect::Exclusive)
        .Property("Description", &EventEffect::Description)
        .Property("ShortDescription", &EventEffect::ShortDescription)
        .Property("SetFlagName", &EventEffect::SetFlagName)
        .Property("CanBeRunOnExpeditionChars", &EventEffect::CanBeRunOnExpeditionChars)
        .Property("Delay", &EventEffect::Delay, &EventEffect::SetDelay)
        .Property("DelayMin", &EventEffect::DelayMin)
        .Property("DelayMax", &EventEffect::DelayMax)
        .Property("SkipTarget", &EventEffect::SkipTarget)
        .Method("PrintMessage", &EventEffect::PrintMessage);
}

bool EventEffect::Test(const EventContext& context) const {
    bool result = true;
    bool decided = false;
    for (const EventCondition& condition : _conditions) {
        const bool passed = condition.Test(context);
        // Ends the loop at once, so the conditions after it are not tested.
        if (condition.ExclusiveCondition() && !passed) return false;
        // A pass settles the result, while a failure counts only if it comes first: fail, pass,
        // fail gives false, true, true. With no conditions the initial true stands.
        if (passed) {
            result = true;
        } else if (!decided) {
            result = false;
        }
        decided = true;
    }
    return result;
}

void EventEffect::Initialize() {
    // The upper bound is excluded: 1 and 4 give 1, 2 or 3 days. A positive delay is kept by later
    // calls, but a drawn 0 looks like no delay, so the next call draws again.
    if (_delay <= 0 && _delayMin >= 0 && _delayMax >= 1) _delay = engine::Random::Int(_delayMin, _delayMax);
}

void EventEffect::PrintMessage() const {
    if (_delay > 0 && !_description.empty()) {
        TheShelter::Gui().AddTextEntry(_description, EJournalTextEntryType::EVENT_EFFECT, 2, 0);
    }
}

void EventEffect::CopyFrom(const EventEffect* effect) {
    if (!effect) return;
    // Set aside because the assignment below replaces the whole object. This effect's own
    // conditions come first in the result and the other's follow: two here and one there make
    // three.
    std::vector<EventCondition> conditions = std::move(_conditions);
    const std::string flagValue = _flagValue;
    *this = *effect;
    _flagValue = flagValue;
    conditions.insert(conditions.end(), effect->_conditions.begin(), effect->_conditions.end());
    _conditions = std::move(conditions);
}

bool EventEffect::SkipTarget() const {
    using A = EEventEffectAction;
    switch (_action) {
        case A::SHOW:
        case A::HIDE:
        case A::DAMAGE_ITEM:
        case A::USE_ITEM:
        case A::SET_TIRED:
        case A::SET_CRAZY:
        case A::SET_DEAD:
        case A::SET_SICK:
        case A::SET_HURT:
        case A::SET_FATIGUED:
        case A::SET_PROGRESS:
        case A::SET_SPECIAL:
        case A::CHANGE_ENERGY:
        case A::CHANGE_HEALTH:
        case A::CHANGE_HUNGER:
        case A::CHANGE_SANITY:
        case A::ADD_ITEM:
        case A::SEND_EXPEDITION:
        case A::ADD_DAMAGED_ITEM:
        case A::REMOVE_DAMAGED_ITEM:
        case A::SET_ALIVE:
        case A::SET_GONE:
        case A::REMOVE_THIRST:
        case A::SET_ALIVE_SPECIAL:
        case A::SET_DEAD_SPECIAL: return false;
        // An action not listed above runs without a scene object, and Execute then leaves a
        // special word in its target unresolved.
        default: return true;
    }
}

bool EventEffect::ResolveSpecialTarget(Aim& aim) const {
    if (aim.name == CURRENT_EXPEDITION_CHAR) {
        const Character* explorer = TheShelter::Events().CurrentExpeditionChar();
        if (!explorer) return false;
        aim.name = explorer->Name();
        // Without this, CanReach would turn down an explorer who is away whenever
        // _canBeRunOnExpeditionChars is false.
        aim.mayBeAway = true;
        return true;
    }
    if (aim.name == ANY_CHAR_IN_SHELTER) {
        const Character* member = TheShelter::Family().GetAnyCharacter(true);
        if (!member) return false;
        aim.name = member->Name();
        return true;
    }
    // For an action that does not accept everybody, such as SET_ALIVE, the word falls through to
    // false and Execute gives up.
    if (aim.name == ALL_CHARS_IN_SHELTER && AcceptsEverybody(_action)) {
        aim.everybody = true;
        return true;
    }
    return false;
}

bool EventEffect::CanReach(const Aim& aim) const {
    using A = EEventEffectAction;
    if (aim.everybody || _action == A::SHOW || _action == A::HIDE) return true;
    const Character* member = TheShelter::Family().GetCharacter(aim.name, false);
    // A name that belongs to no family member, such as an item's, has nobody who could be dead or
    // away.
    if (!member) return true;
    if (_action == A::SET_ALIVE) return member->Dead();
    return !member->Dead() && (!member->AwayOnExpedition() || aim.mayBeAway);
}

bool EventEffect::Execute(bool otherEventsAlreadyExecuted, bool protection) {
    if (_action == EEventEffectAction::NONE) return false;
    Initialize();

    Aim aim{.name = _target, .mayBeAway = _canBeRunOnExpeditionChars};
    if (!aim.name.empty()) aim.object = engine::Scene::Find(aim.name);
    // Special words are tried only when the action needs an object and the scene has none of that
    // name. Resolving one leaves aim.object null, so Act gets just the name or the everybody mark.
    if (!aim.object && !SkipTarget() && !ResolveSpecialTarget(aim)) return false;
    if (!CanReach(aim)) return false;
    // Comes before the chance, so a skipped exclusive effect makes no draw.
    if (otherEventsAlreadyExecuted && _exclusive) return false;
    if (!PassesChance(_chance)) return false;
    if (!Act(aim, protection)) return false;

    // Reached only once Act reports success, so an effect that was turned down leaves the flag as
    // it was.
    if (!_setFlagName.empty()) TheShelter::Events().Flags().Set(_setFlagName, true);
    return true;
}
