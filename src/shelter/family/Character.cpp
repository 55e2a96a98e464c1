/*
 * Keeps the state of one family member: start-up, copying, saving and loading, and the setters for
 * conditions and belongings. A setter that alters a condition also raises a matching changed flag,
 * which stays up until ResetChanges. Sickness, tiredness and madness can be set directly or by
 * moving the need behind them past the member's own random threshold. Saving and loading share one
 * walk over the fields, and loading ends in Initialize, which looks up the scene object and hats
 * by name.
 */
#include "shelter/family/Character.h"

#include <algorithm>

#include "data/GameEnums.h"
#include "data/Tags.h"
#include "data/items/Item.h"
#include "data/profile/Profile.h"
#include "engine/core/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Nrbf.h"
#include "shelter/TheShelter.h"
#include "shelter/family/CharacterManager.h"

namespace {

// The placeholder takes _name, so a member named Mom is looked up as Scene/Mom.
constexpr char SCENE_OBJECT_PATH[] = "Scene/{0}";
constexpr char MUTANT_TAG[] = "mutant";

}  // namespace

// Serves reflection only. The save file goes by ForEachSavedField instead, so a new field may need
// an entry in both, and in CopyFrom as well.
void Character::Describe(engine::TypeBuilder<Character>& type) {
    // What a difficulty may author; the rest is the game's own state.
    type.Field("_name", &Character::_name)
        .Field("_tag", &Character::_tag)
        .Field("_health", &Character::_health)
        .Field("_energy", &Character::_energy)
        .Field("_hunger", &Character::_hunger)
        .Field("_sanity", &Character::_sanity)
        .Field("_daysSinceFood", &Character::_daysSinceFood)
        .Field("_daysSinceWater", &Character::_daysSinceWater)
        .Field("_updateAllowed", &Character::_updateAllowed)
        .Field("_progressIndex", &Character::_progressIndex)
        .Field("_sick", &Character::_sick)
        .Field("_hurt", &Character::_hurt)
        .Field("_tired", &Character::_tired)
        .Field("_fatigued", &Character::_fatigued)
        .Field("_crazy", &Character::_crazy)
        .Field("_dead", &Character::_dead)
        .Field("_gone", &Character::_gone)
        .Field("_special", &Character::_special)
        .Field("_hungerLevel", &Character::_hungerLevel)
        .Field("_energyLevel", &Character::_energyLevel)
        .Field("_sickLevel", &Character::_sickLevel)
        .Field("_sanityLevel", &Character::_sanityLevel)
        .Field("_sanityDeathPenaltyMin", &Character::_sanityDeathPenaltyMin)
        .Field("_sanityDeathPenaltyMax", &Character::_sanityDeathPenaltyMax)
        .Field("_gotToBunker", &Character::_gotToBunker)
        .Field("_deathReason", &Character::_deathReason)
        .Field("_inventory", &Character::_inventory)
        .Field("_progressMin", &Character::_progressMin)
        .Field("_progressMax", &Character::_progressMax)
        .Field("_fatigueBarrierMin", &Character::_fatigueBarrierMin)
        .Field("_fatigueBarrierMax", &Character::_fatigueBarrierMax)
        .Field("_fatigueBarrier", &Character::_fatigueBarrier)
        .Field("_nextProgressDay", &Character::_nextProgressDay)
        .Field("_sicknessTimeout", &Character::_sicknessTimeout)
        .Field("_hurtTimeout", &Character::_hurtTimeout)
        .Field("_crazySabotageTimeout", &Character::_crazySabotageTimeout)
        .Field("_crazyDeathTimeout", &Character::_crazyDeathTimeout)
        .Field("_showHair", &Character::_showHair)
        .Field("_currentHat", &Character::_currentHat)
        .Property("Name", &Character::Name)
        .Property("Health", &Character::Health)
        .Property("Energy", &Character::Energy)
        .Property("Hunger", &Character::Hunger)
        .Property("Sanity", &Character::Sanity)
        .Property("Sick", &Character::Sick)
        .Property("Hurt", &Character::Hurt)
        .Property("Tired", &Character::Tired)
        .Property("Fatigued", &Character::Fatigued)
        .Property("Crazy", &Character::Crazy)
        .Property("Dead", &Character::Dead)
        .Property("Gone", &Character::Gone)
        .Property("Special", &Character::Special)
        .Property("AwayOnExpedition", &Character::AwayOnExpedition)
        .Property("ProgressIndex", &Character::ProgressIndex)
        .Property("CurrentHat", &Character::CurrentHat);
}

// Only stores its arguments. The scene object, the hats and the random thresholds come from
// Initialize.
Character::Character(std::string name, bool dead, bool gotToBunker, bool updateAllowed)
    : _name(std::move(name)), _updateAllowed(updateAllowed), _dead(dead), _gotToBunker(gotToBunker) {}

// The three switches are independent: standard starts the timers of a new game, full ties the
// member to the scene and the player's profile, and levels draws new thresholds. Only full depends
// on _name, which must be set by then.
void Character::Initialize(bool standard, bool full, bool levels) {
    if (standard) {
        ResetSicknessTimeout();
        UpdateNextProgress(0);
    }
    if (full) {
        _object = engine::Scene::Find(fmt::format(SCENE_OBJECT_PATH, _name));
        _expeditionReturnParams = {"expedition", "return", _name};
        _availableHats = TheShelter::Player().GetUnlocks(EGameUnlockType::HAT, _name);
        // A profile without a chosen hat still leads to a SetHat call, with an empty name.
        SetHat(TheShelter::Player().GetCurrentHat(_name).value_or(""));
    }
    if (levels) InitializeLevels();
}

// Gives each member thresholds of their own, so that equal needs can affect two members
// differently. Running it again in mid-game would shift the points at which conditions begin,
// which is why loading skips it.
void Character::InitializeLevels() {
    _hungerLevel = engine::Random::Int(PARAM_MIN_RAND_VALUE, PARAM_LEVEL_DEFAULT);
    _sanityLevel = engine::Random::Int(PARAM_MIN_RAND_VALUE, PARAM_LEVEL_DEFAULT);
    _energyLevel = engine::Random::Int(PARAM_MIN_RAND_VALUE, PARAM_LEVEL_DEFAULT);
    _sickLevel = engine::Random::Int(PARAM_MIN_RAND_VALUE, PARAM_LEVEL_DEFAULT);
    // The + 1 puts _fatigueBarrierMax itself within the draw.
    _fatigueBarrier = engine::Random::Int(_fatigueBarrierMin, _fatigueBarrierMax + 1);
}

// Assigns the members directly, so no setter runs, no changed flag is raised and a special member
// is copied like the others. What belongs to the target stays as it was: its scene object, its
// list of available hats, its changed flags and the bounds for progress and the fatigue barrier. A
// new field has to be added here by hand.
void Character::CopyFrom(const Character& c) {
    _name = c._name;
    _tag = c._tag;
    _health = c._health;
    _energy = c._energy;
    _hunger = c._hunger;
    _sanity = c._sanity;
    _daysSinceFood = c._daysSinceFood;
    _daysSinceWater = c._daysSinceWater;
    _updateAllowed = c._updateAllowed;
    _progressIndex = c._progressIndex;
    _sick = c._sick;
    _hurt = c._hurt;
    _tired = c._tired;
    _fatigued = c._fatigued;
    _crazy = c._crazy;
    _dead = c._dead;
    _gone = c._gone;
    _special = c._special;
    _hungerLevel = c._hungerLevel;
    _energyLevel = c._energyLevel;
    _sickLevel = c._sickLevel;
    _sanityLevel = c._sanityLevel;
    _sanityDeathPenaltyMin = c._sanityDeathPenaltyMin;
    _sanityDeathPenaltyMax = c._sanityDeathPenaltyMax;
    _gotToBunker = c._gotToBunker;
    _deathReason = c._deathReason;
    _inventory = c._inventory;
    _awayOnExpedition = c._awayOnExpedition;
    _forcedExpedition = c._forcedExpedition;
    _ignoreExpeditionEvent = c._ignoreExpeditionEvent;
    _ignoreExpeditionRisks = c._ignoreExpeditionRisks;
    _expeditionCount = c._expeditionCount;
    _returnInDays = c._returnInDays;
    _expeditionTime = c._expeditionTime;
    _lastExpeditionReturnDay = c._lastExpeditionReturnDay;
    _reportInventory = c._reportInventory;
    _reportReturnInventory = c._reportReturnInventory;
    _ignoreNextStatusUpdate = c._ignoreNextStatusUpdate;
    _fatigueBarrier = c._fatigueBarrier;
    _nextProgressDay = c._nextProgressDay;
    _sicknessTimeout = c._sicknessTimeout;
    _hurtTimeout = c._hurtTimeout;
    _crazySabotageTimeout = c._crazySabotageTimeout;
    _crazyDeathTimeout = c._crazyDeathTimeout;
    _showHair = c._showHair;
    _currentHat = c._currentHat;
}

// The save file's order, one value at a time. The tag is written as empty when there is none, and read back only when
// it is not empty.
void Character::ForEachSavedField(auto& self, auto visit) {
    // SaveGame and LoadGame both run this walk, self being const for the one and mutable for the
    // other, so their orders can't drift apart. Moving, adding or dropping a visit changes the
    // file's layout, and saves written before would be read into the wrong fields. The name has to
    // stay first because LoadGame treats the first value specially.
    visit(self._name);
    for (auto* value : {&self._health, &self._energy, &self._hunger, &self._sanity, &self._daysSinceFood,
                        &self._daysSinceWater, &self._progressIndex}) {
        visit(*value);
    }
    for (auto* flag : {&self._sick, &self._hurt, &self._tired, &self._fatigued, &self._crazy, &self._dead, &self._gone,
                       &self._gotToBunker}) {
        visit(*flag);
    }
    visit(self._deathReason);
    visit(self._special);
    for (auto* level : {&self._hungerLevel, &self._energyLevel, &self._sickLevel, &self._sanityLevel}) visit(*level);
    visit(self._inventory);
    for (auto* flag : {&self._awayOnExpedition, &self._forcedExpedition, &self._ignoreExpeditionEvent,
                       &self._ignoreExpeditionRisks}) {
        visit(*flag);
    }
    // _crazyDeathTimeout comes before _crazySabotageTimeout here, the reverse of the order in
    // Describe and CopyFrom. Both are ints, so swapping them would go unnoticed by the compiler
    // and exchange the two timers of existing saves.
    for (auto* value :
         {&self._expeditionCount, &self._returnInDays, &self._expeditionTime, &self._lastExpeditionReturnDay,
          &self._fatigueBarrier, &self._nextProgressDay, &self._sicknessTimeout, &self._hurtTimeout,
          &self._crazyDeathTimeout, &self._crazySabotageTimeout}) {
        visit(*value);
    }
    // The changed flags are saved too, so changes not yet cleared by ResetChanges are still marked
    // after loading.
    for (auto* flag : {&self._hungerChanged, &self._thirstChanged, &self._sicknessChanged, &self._sanityChanged,
                       &self._fatigueChanged, &self._injuryChanged, &self._tirednessChanged, &self._deathChanged}) {
        visit(*flag);
    }
    visit(self._tag);
}

void Character::SaveGame(engine::NrbfWriter& file) const {
    // The type of each visited field picks the write call at compile time. A field of a new type
    // lands in the last branch, which expects a container of strings, so it either compiles as one
    // or needs a branch of its own, here and in LoadGame.
    ForEachSavedField(*this, [&file]<class T>(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            file.WriteString(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            file.WriteBool(value);
        } else if constexpr (std::is_same_v<T, int>) {
            file.WriteInt(value);
        } else if constexpr (std::is_same_v<T, EDeathReason>) {
            // Stored as the enum's number, so reordering the values of EDeathReason would change
            // the meaning of existing saves.
            file.WriteInt(static_cast<int>(value));
        } else {
            // The count goes ahead of the names because LoadGame needs it to know how many strings
            // to read.
            file.WriteCount(value.size());
            for (const std::string& name : value) file.WriteString(name);
        }
    });
}

void Character::LoadGame(engine::NrbfReader& file) {
    bool first = true;
    ForEachSavedField(*this, [&file, &first]<class T>(T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            // The name only when it is a string; the tag only when it says something.
            std::optional<std::string> text = file.ReadOptionalString();
            // Only the name is visited while first is true, so an empty name is accepted. For the
            // tag first is false: an empty string in the file leaves the present _tag alone, while
            // "mutant" replaces it.
            if (text && (first || !text->empty())) value = std::move(*text);
        } else if constexpr (std::is_same_v<T, bool>) {
            value = file.ReadBool();
        } else if constexpr (std::is_same_v<T, int>) {
            value = file.ReadInt();
        } else if constexpr (std::is_same_v<T, EDeathReason>) {
            value = static_cast<EDeathReason>(file.ReadInt());
        } else {
            const int count = file.ReadCount();
            for (int i = 0; i < count; ++i) value.push_back(file.ReadString());
        }
        // Runs after each value, whatever its type, so first holds for the very first visit only.
        first = false;
    });
    // Comes last because the lookups need the loaded name. The other two switches are off, since
    // they would overwrite the timers and thresholds just read.
    Initialize(false, true, false);
}

// Both limits are themselves allowed values; anything beyond them is cut to the nearer one.
int Character::Bounded(int need) {
    return std::clamp(need, PARAM_MIN_VALUE, PARAM_MAX_VALUE);
}

// The shared path of the plain condition setters. Setting the value already held marks nothing,
// and a special member's conditions are frozen. The flag is only ever raised here: a member who
// falls sick and recovers before ResetChanges still counts as changed. It can be const because the
// caller passes its own members in by reference.
void Character::ChangeState(bool& state, bool& changed, bool value) const {
    if (state == value || _special) return;
    state = value;
    changed = true;
}

void Character::SetSick(bool value) {
    ChangeState(_sick, _sicknessChanged, value);
}

void Character::SetTired(bool value) {
    ChangeState(_tired, _tirednessChanged, value);
}

void Character::SetFatigued(bool value) {
    ChangeState(_fatigued, _fatigueChanged, value);
}

void Character::SetCrazy(bool value) {
    ChangeState(_crazy, _sanityChanged, value);
}

// Doesn't use ChangeState, so unlike the four conditions above, an injury can also be set or
// healed on a special member.
void Character::SetHurt(bool value) {
    if (_hurt == value) return;
    _hurt = value;
    _injuryChanged = true;
}

// Finds a need value on the wanted side of a threshold, low values standing for the bad state.
// With a threshold of 40, true gives 39 and false gives 41, just across the line; with maxedLevel
// they give PARAM_MIN_VALUE and PARAM_MAX_VALUE, whatever the threshold.
int Character::LevelFor(bool state, int threshold, bool maxedLevel) {
    if (maxedLevel) return state ? PARAM_MIN_VALUE : PARAM_MAX_VALUE;
    return state ? threshold - 1 : threshold + 1;
}

// With forceLevel the health is moved and _sick isn't touched here; without it only the flag
// changes and the health stays. maxedLevel counts only together with forceLevel. SetTired and
// SetCrazy follow the same pattern with energy and sanity.
void Character::SetSick(bool sick, bool forceLevel, bool maxedLevel) {
    if (_sick == sick) return;
    if (forceLevel) {
        SetHealth(LevelFor(sick, _sickLevel, maxedLevel));
    } else {
        SetSick(sick);
    }
}

void Character::SetTired(bool tired, bool forceLevel, bool maxedLevel) {
    if (_tired == tired) return;
    if (forceLevel) {
        SetEnergy(LevelFor(tired, _energyLevel, maxedLevel));
    } else {
        SetTired(tired);
    }
}

void Character::SetCrazy(bool crazy, bool forceLevel, bool maxedLevel) {
    if (_crazy == crazy) return;
    if (forceLevel) {
        SetSanity(LevelFor(crazy, _sanityLevel, maxedLevel));
    } else {
        SetCrazy(crazy);
    }
}

// Hunger has no flag of its own: a member is hungry while _hunger is below _hungerLevel, so a low
// number means hungry. With a level of 30 and a hunger of 50, SetHungry(false) returns at once,
// while SetHungry(true) goes on to set a new value.
void Character::SetHungry(bool hungry) {
    if ((_hunger < _hungerLevel) == hungry) return;
    SetHunger(Extreme(!hungry));
}

void Character::SetGone(bool value) {
    _gone = value;
    // Thoughts are hidden on leaving; clearing the flag doesn't bring them back.
    if (value) HideThoughts();
}

void Character::SetSpecial(bool value) {
    _special = value;
    if (!value) return;
    // Written directly because _special is already set and ChangeState would refuse. So no changed
    // flags are raised, and _hurt keeps its value. Setting special back to false restores neither
    // these conditions nor the earlier tag.
    _crazy = _sick = _tired = _fatigued = false;
    _tag = MUTANT_TAG;
    TheShelter::Player().UnlockAchievement(Tags::ACH_MUTANT);
}

// Clears the marks but not the conditions themselves. Anything that reacts to a change has to read
// the flags before this runs.
void Character::ResetChanges() {
    _hungerChanged = _thirstChanged = _sicknessChanged = _sanityChanged = false;
    _fatigueChanged = _injuryChanged = _tirednessChanged = _deathChanged = false;
}

void Character::AddToInventory(const Item& item) {
    // Keeps the survival name, not the item, so the list can be saved as plain strings. Duplicates
    // are allowed and stand for separate pieces.
    _inventory.push_back(item.SurvivalName());
}

// Takes away one piece, the first match: of two entries "water" one remains. A name that isn't
// carried changes nothing, and the check against end() is needed because erasing end() is
// undefined.
void Character::RemoveFromInventory(std::string_view name) {
    auto found = std::ranges::find(_inventory, name);
    if (found != _inventory.end()) _inventory.erase(found);
}

void Character::RemoveFromInventory(const Item& item) {
    RemoveFromInventory(item.SurvivalName());
}

// Needs an exact match with the stored survival name, case included, and tells nothing about how
// many pieces there are.
bool Character::HasInInventory(std::string_view name) const {
    return std::ranges::find(_inventory, name) != _inventory.end();
}

bool Character::HasInInventory(const Item& item) const {
    return HasInInventory(item.SurvivalName());
}
