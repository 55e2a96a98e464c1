// The night's rule for one member, the tests of its condition, and death and revival.
#include "data/Tags.h"
#include "data/profile/Profile.h"
#include "engine/core/Random.h"
#include "shelter/TheShelter.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/Character.h"
#include "shelter/family/CharacterManager.h"

namespace {

/// The father's beard grows more slowly than the children.
constexpr int DAD_PROGRESS_DELAY = 10;

// Being lost and being captured count towards one record. Other reasons give null, for which
// SetDead writes none.
const char* RecordOfDeath(EDeathReason reason) {
    switch (reason) {
        case EDeathReason::HUNGER: return Tags::RECORD_HUNGER_PERISHED;
        case EDeathReason::THIRST: return Tags::RECORD_THIRST_PERISHED;
        case EDeathReason::SICKNESS: return Tags::RECORD_SICKNESS_PERISHED;
        case EDeathReason::INJURIES: return Tags::RECORD_INJURY_PERISHED;
        case EDeathReason::LOST_ON_EXPEDITION:
        case EDeathReason::CAPTURED_ON_EXPEDITION: return Tags::RECORD_EXPEDITIONS_PERISHED;
        case EDeathReason::INSANITY: return Tags::RECORD_INSANE_PERISHED;
        default: return nullptr;
    }
}

/// Anybody else looks up no name at all.
const char* SabotageEventName(std::string_view member) {
    if (member == Tags::ITEM_DAD) return Tags::CRAZY_SABOTAGE_DAD_EVENT_STR;
    if (member == Tags::ITEM_MOM) return Tags::CRAZY_SABOTAGE_MOM_EVENT_STR;
    if (member == Tags::ITEM_SON) return Tags::CRAZY_SABOTAGE_SON_EVENT_STR;
    if (member == Tags::ITEM_DAUGHTER) return Tags::CRAZY_SABOTAGE_DAUGHTER_EVENT_STR;
    return "";
}

}  // namespace

void Character::Update(int daysElapsed, CharacterManager& manager, bool& runExpeditionEvent) {
    if (_dead || !_updateAllowed) return;
    // Stands before the test for expeditions, so growth and fatigue reach those who are away too;
    // the needs and ailments further down do not.
    Grow(daysElapsed, manager);
    // Strictly below: with a barrier of 25, fatigue sets in on day 26.
    if (_fatigueBarrier < daysElapsed && !_fatigued && !_special) {
        _fatigued = true;
        _fatigueChanged = true;
    }
    if (_awayOnExpedition) {
        if (UpdateExpedition()) runExpeditionEvent = true;
        return;
    }
    if (_gone) return;

    const bool wasHurt = _hurt;
    // Taken before the night touches health. With a sick level of 40 and a health of 35, one not
    // yet sick may not heal; otherwise Recover could lift health past 40, and the sickness due
    // tonight would not come.
    const bool mayHeal = !_hurt && !(CanGetSick() && !_sick);
    // Whoever dies of one thing dies of nothing else that night.
    Digest(manager);
    if (_dead) return;
    SufferThirst(manager);
    if (_dead) return;
    SufferSickness();
    if (_dead) return;
    SufferInsanity();
    if (_dead) return;
    SufferInjury();
    if (_dead) return;
    Recover(manager, wasHurt, mayHeal);
}

void Character::Grow(int daysElapsed, const CharacterManager& manager) {
    if (daysElapsed < _nextProgressDay) return;
    // One stage a night at most, however late it is; the next day is drawn from today. Stages pass
    // for the absent as well, but put no decor in the room.
    ++_progressIndex;
    UpdateNextProgress(daysElapsed);
    if (_awayOnExpedition || _gone) return;
    if (engine::Object* decor = manager.GetRandomCharDecor(_name)) TheShelter::Control().ShowItem(decor, true);
}

void Character::Digest(const CharacterManager& manager) {
    // The loss grows with each day without food: with a modifier of 5 it is 10 on the second day
    // and 15 on the third.
    ChangeHunger(_daysSinceFood < 2 ? manager.HungerIncreasePerMeal()
                                    : -(_daysSinceFood * manager.HungerFoodModifier()));
    if (_hunger < _hungerLevel || IsStarving()) {
        ChangeHealth(_hunger - _hungerLevel);
        // Death by hunger takes both needs at 0. If SetDead refuses, the member lives on and the
        // hunger is still reported; in the tutorial the method ends here without a report.
        if (_hunger == 0 && _health == 0 && !_dead) {
            if (TheShelter::IsTutorial() || SetDead(EDeathReason::HUNGER)) return;
        }
        _hungerChanged = true;
    } else if (IsHungry()) {
        _hungerChanged = true;
    }
}

void Character::SufferThirst(const CharacterManager& manager) {
    if (!IsThirsty() && !IsDehydrated()) return;
    _thirstChanged = true;
    // With a timeout of 6, thirst is felt from day 3 and dehydration from day 5, and death comes
    // on day 7. A mutant is neither thirsty nor dehydrated and so never gets here.
    if (_daysSinceWater > manager.ThirstDeathTimeout() && !TheShelter::IsTutorial()) SetDead(EDeathReason::THIRST);
}

bool Character::CountDownAilment(int& timeout, EDeathReason reason) {
    // Coming home takes the whole day; nobody counts it.
    if (TheShelter::Today() != _lastExpeditionReturnDay) --timeout;
    // The answer is false also when SetDead refuses; the countdown then sinks below 0, where
    // IsVerySick and IsVeryHurt no longer hold.
    if (timeout > 0 || TheShelter::IsTutorial()) return false;
    return SetDead(reason);
}

void Character::SufferSickness() {
    // Time runs only while health stands at 0. The least recovery above it restores the full
    // countdown.
    if (!_sick || _health > 0) {
        ResetSicknessTimeout();
        return;
    }
    if (CountDownAilment(_sicknessTimeout, EDeathReason::SICKNESS)) return;
    if (IsVerySick()) _sicknessChanged = true;
}

void Character::SufferInjury() {
    if (!_hurt || _health > 0) {
        ResetHurtTimeout();
        return;
    }
    if (CountDownAilment(_hurtTimeout, EDeathReason::INJURIES)) return;
    if (IsVeryHurt()) _injuryChanged = true;
}

void Character::SufferInsanity() {
    if (!_crazy || _special) {
        ResetCrazySabotageTimeout();
        ResetCrazyDeathTimeout();
        return;
    }
    const bool tutorial = TheShelter::IsTutorial();
    // Tests for exactly 0, so one countdown gives one sabotage. Below 0 it goes on counting, which
    // IsVeryCrazy takes as a sign of danger.
    if (--_crazySabotageTimeout == 0 && !tutorial) {
        Sabotage();
        // The effects of the event may have killed the member already.
        if (_dead) return;
    }
    if (--_crazyDeathTimeout <= 0 && !tutorial) {
        const int today = TheShelter::Today();
        if (today == _lastExpeditionReturnDay || today == _lastExpeditionReturnDay + 1) {
            // Gives back the day just taken, so death waits on the day of a return and on the one
            // after it: 1 falls to 0 and becomes 1 again.
            ++_crazyDeathTimeout;
        } else if (SetDead(EDeathReason::INSANITY)) {
            TheShelter::Control().ShowItem(_name, false, nullptr);
        }
        return;
    }
    if (IsVeryCrazy()) _sanityChanged = true;
}

void Character::Sabotage() const {
    EventManager& events = TheShelter::Events();
    if (SurvivalEvent* sabotage = events.FindEvent(SabotageEventName(_name))) {
        events.ExecuteEvent(sabotage, TheShelter::Today(),
                            {.useDescriptionIfEffects = true, .protection = false, .forceInitialize = false});
    }
}

void Character::Recover(const CharacterManager& manager, bool wasHurt, bool mayHeal) {
    using engine::Random;
    if (_sick) ChangeHealth(Random::Int(manager.SickHealthDropMin(), manager.SickHealthDropMax()));
    if (_hurt) ChangeHealth(Random::Int(manager.HurtHealthDropMin(), manager.HurtHealthDropMax()));
    if (!_sick && !_hurt && mayHeal)
        ChangeHealth(Random::Int(manager.HealthIncreaseMin(), manager.HealthIncreaseMax()));
    // One who began the night hurt gets no rest, whatever has happened to the injury since.
    if (!wasHurt) ChangeEnergy(Random::Int(manager.EnergyIncreaseMin(), manager.EnergyIncreaseMax()));
    // Only events and the first aid kit decide who is hurt.
    ChangeState(_crazy, _sanityChanged, CanGetCrazy());
    // The test is handed over as the new value, so a state may end here as well as begin, and it
    // goes by the needs after tonight's changes.
    ChangeState(_tired, _tirednessChanged, CanGetTired());
    ChangeState(_sick, _sicknessChanged, CanGetSick());
}

void Character::UpdateNextProgress(int daysElapsed) {
    const int delay = _name == Tags::ITEM_DAD ? DAD_PROGRESS_DELAY : 0;
    // The default bounds of 5 and 8 become 15 and 18 for the father.
    _nextProgressDay = daysElapsed + engine::Random::Int(_progressMin + delay, _progressMax + delay);
}

void Character::ResetSicknessTimeout() {
    _sicknessTimeout = TheShelter::Family().SicknessTimeout();
}

void Character::ResetHurtTimeout() {
    _hurtTimeout = TheShelter::Family().HurtTimeout();
}

void Character::ResetCrazySabotageTimeout() {
    const CharacterManager& manager = TheShelter::Family();
    _crazySabotageTimeout =
        engine::Random::Int(manager.MinInsanitySabotageTimeout(), manager.MaxInsanitySabotageTimeout());
}

void Character::ResetCrazyDeathTimeout() {
    const CharacterManager& manager = TheShelter::Family();
    _crazyDeathTimeout = engine::Random::Int(manager.MinInsanityDeathTimeout(), manager.MaxInsanityDeathTimeout());
}

bool Character::IsHungry() const {
    // Hunger begins halfway between the level and 100: a level of 30 gives 30 + 35 = 65, while
    // very hungry starts only below 30.
    return _hunger < _hungerLevel + (PARAM_MAX_VALUE - _hungerLevel) / 2;
}

bool Character::IsStarving() const {
    return _hunger <= TheShelter::Family().StarvationLevel();
}

bool Character::IsThirsty() const {
    return !_special && _daysSinceWater >= TheShelter::Family().ThirstDeathTimeout() / 2;
}

bool Character::IsDehydrated() const {
    return !_special && _daysSinceWater + 1 >= TheShelter::Family().ThirstDeathTimeout();
}

bool Character::IsVerySick() const {
    return _sicknessTimeout > 0 && _sicknessTimeout <= TheShelter::Family().VerySickLevel();
}

bool Character::IsVeryHurt() const {
    return _hurtTimeout > 0 && _hurtTimeout <= TheShelter::Family().VeryHurtLevel();
}

bool Character::IsVeryCrazy() const {
    return _crazy && _crazyDeathTimeout >= 0 &&
           (_crazyDeathTimeout <= TheShelter::Family().VeryCrazyLevel() || _crazySabotageTimeout <= 0);
}

bool Character::IsDeathReasonAbsence() const {
    // Rests on the order of EDeathReason: a value put between these two counts as absence too.
    return _deathReason >= EDeathReason::KILLED_BY_PEOPLE && _deathReason <= EDeathReason::INSANITY;
}

bool Character::CanDie() const {
    return !TheShelter::Events().GoalAchieved();
}

bool Character::SetDead(EDeathReason reason) {
    if (!CanDie()) return false;
    TerminateExpedition();
    _deathReason = reason;
    _dead = true;
    // IsInThePicture turns away whoever is gone, so this mark must fall for a body to be seen.
    _gone = false;
    _deathChanged = true;
    _awayOnExpedition = false;
    _forcedExpedition = false;
    HideThoughts();
    if (const char* record = RecordOfDeath(reason)) TheShelter::Player().AddRecord(record, 1);
    return true;
}

void Character::ForceAlive() {
    _dead = false;
    _deathReason = EDeathReason::NONE;
}

void Character::SetAlive(int chanceToBeSick, int chanceToBeHurt, int chanceToBeCrazy, int chanceToBeHungry) {
    _dead = false;
    _gotToBunker = true;
    _awayOnExpedition = false;
    _forcedExpedition = false;
    _inventory.clear();
    _health = _energy = _hunger = _sanity = PARAM_MAX_VALUE;
    ResetSicknessTimeout();
    ResetHurtTimeout();
    ResetCrazySabotageTimeout();
    ResetCrazyDeathTimeout();
    _daysSinceFood = _daysSinceWater = 0;
    ResetChanges();
    if (!_tired) _energy = PARAM_MIN_VALUE;

    // The draws come in this order, whatever the order of the parameters.
    if (TheShelter::Chance(chanceToBeSick) && !_sick) _health = PARAM_MIN_VALUE;
    if (TheShelter::Chance(chanceToBeHungry)) _hunger = 20;
    if (TheShelter::Chance(chanceToBeHurt)) _hurt = true;
    if (TheShelter::Chance(chanceToBeCrazy) && !_crazy) _sanity = PARAM_MIN_VALUE;
}

void Character::ReactToDeath(const Character&) {
    // Whoever died, the loss is drawn alike, by default between 20 and 50. The craziness that may
    // follow comes with the next Recover.
    ChangeSanity(-engine::Random::Int(_sanityDeathPenaltyMin, _sanityDeathPenaltyMax));
}
