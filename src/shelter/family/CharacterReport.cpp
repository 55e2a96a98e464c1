// The words by which a member tells the morning's journal what has changed.
#include "data/Tags.h"
#include "shelter/TheShelter.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/Character.h"

namespace {

constexpr int DEATH_STORY_PRIORITY = 100;
constexpr int MADNESS_STORY_PRIORITY = 5;

// Each reason yields one or two words, which follow "dead" in the lookup of the story. A reason
// without a case yields none, so the story is then looked up by "dead" and whatever the caller put
// before it.
Character::Words WordsOfDeath(EDeathReason reason) {
    switch (reason) {
        case EDeathReason::HUNGER: return {"hungry"};
        case EDeathReason::THIRST: return {"thirsty"};
        case EDeathReason::SICKNESS: return {"sick"};
        case EDeathReason::INJURIES: return {"hurt"};
        case EDeathReason::KILLED: return {"killed"};
        case EDeathReason::KILLED_BY_PEOPLE: return {"killed", "people"};
        case EDeathReason::KILLED_BY_CREATURES: return {"killed", "creatures"};
        case EDeathReason::LOST_ON_EXPEDITION: return {"expedition"};
        case EDeathReason::CAPTURED_ON_EXPEDITION: return {"expedition", "captured"};
        case EDeathReason::INSANITY: return {"crazy"};
        default: return {};
    }
}

void RecordInStory(const Character::Words& parameters, int priority) {
    EventManager& events = TheShelter::Events();
    events.RecordStory(events.GetParametrisedShortStoryEntry(parameters), TheShelter::Today(), priority);
}

}  // namespace

// True means that there is no news of death and the report may go on to other changes. The flag is
// cleared first, so a death is told once: dying of thirst appends "dead" and "thirsty", records
// the story and returns false. A flag raised for somebody who is not dead is used up without a
// word and also ends this call.
bool Character::GenerateStatusConfigurationDead(Words& parameters) {
    if (!_deathChanged) return true;
    _deathChanged = false;
    if (!_dead) return false;
    parameters.emplace_back(Tags::PARAM_DEAD);
    for (std::string& word : WordsOfDeath(_deathReason)) parameters.push_back(std::move(word));
    RecordInStory(parameters, DEATH_STORY_PRIORITY);
    return false;
}

// Adds at most one change per call. True means that a word for such a change was added, so false
// does not imply that `parameters` is unchanged: a death and a departure add words and still
// return false. Changes of a member who is away stay flagged, because the return comes before
// TakeNextChange.
bool Character::GenerateStatusConfiguration(Words& parameters, bool checkDead) {
    if (checkDead && !GenerateStatusConfigurationDead(parameters)) return false;
    if (_awayOnExpedition) {
        // With an expedition time of 6 and 5 days still to go the difference is 1, the first
        // morning away. A start message that the events already hold takes the place of the plain
        // word.
        const bool firstMorningAway = _expeditionTime - _returnInDays == 1;
        if (firstMorningAway && !TheShelter::Events().NextExpeditionStartMsg()) parameters.emplace_back("expedition");
        return false;
    }
    const char* word = TakeNextChange();
    if (!word) return false;
    parameters.emplace_back(word);
    // The match is exact, so "verycrazy" reaches the journal without a story of its own.
    if (parameters.back() == "crazy") RecordInStory(parameters, MADNESS_STORY_PRIORITY);
    return true;
}

// The order of the tests is the order of telling. std::exchange clears just the flag that is
// reported, and the others wait: with hunger and thirst both changed, one call gives the hunger
// word, the next the thirst word and a third null. The word is chosen from the state at the time
// of the call, not from when the flag was raised.
const char* Character::TakeNextChange() {
    if (std::exchange(_hungerChanged, false)) {
        // The graver state is tested first, or the milder word could hide it.
        if (IsStarving()) return "starvation";
        return IsHungry() ? "hungry" : "nothungry";
    }
    if (std::exchange(_thirstChanged, false)) {
        if (IsDehydrated()) return "dehydration";
        return IsThirsty() ? "thirsty" : "notthirsty";
    }
    if (std::exchange(_sicknessChanged, false)) {
        if (!_sick) return "notsick";
        return IsVerySick() ? "verysick" : "sick";
    }
    if (std::exchange(_sanityChanged, false)) {
        if (!_crazy) return "notcrazy";
        return IsVeryCrazy() ? "verycrazy" : "crazy";
    }
    if (std::exchange(_fatigueChanged, false)) return _fatigued ? "fatigued" : "notfatigued";
    if (std::exchange(_injuryChanged, false)) {
        if (!_hurt) return "nothurt";
        return IsVeryHurt() ? "veryhurt" : "hurt";
    }
    if (std::exchange(_tirednessChanged, false)) return _tired ? "tired" : "nottired";
    return nullptr;
}

// Either the single word "null" for somebody who cannot be sent, or the name followed by the
// answer. It clears no change flags, so asking does not disturb the morning's report.
void Character::GenerateStatusConfigurationExpedition(Words& parameters) const {
    if (_dead || _awayOnExpedition || _gone) {
        parameters.emplace_back("null");
        return;
    }
    parameters.push_back(_name);
    if (_tired) {
        parameters.emplace_back("no");
    } else {
        const bool back = IsComingBackFromExpedition(TheShelter::Events().NextExpeditionReturnChanceBonus());
        parameters.emplace_back(back ? "yes" : "maybe");
    }
}
