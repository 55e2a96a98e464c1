// One person or pet of the shelter: needs, states, the countdowns that lead to death, expeditions, what the journal
// has yet to report, and the pictures that show it all. Needs run from 0 to 100, and higher is always better.
// The bodies are spread by topic: Character.cpp, ...Day.cpp, ...Report.cpp, ...Expedition.cpp and ...Appearance.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/session/ISaveable.h"
#include "engine/scene/Component.h"
#include "shelter/family/CharBodyPartData.h"
#include "shelter/family/CharacterEnums.h"

class CharacterManager;
class GameUnlock;
class Item;

class Character final : public engine::Tracked, public ISaveable {
public:
    using EBodyPartType = CharBodyPartData::EBodyPartType;
    using BodyParts = std::vector<std::shared_ptr<CharBodyPartData>>;
    /// The words by which a text of the journal is chosen.
    using Words = std::vector<std::string>;

    static constexpr int PARAM_MAX_VALUE = 100;
    static constexpr int PARAM_MIN_VALUE = 0;
    /// Personal thresholds are drawn from the first of these up to the second.
    static constexpr int PARAM_MIN_RAND_VALUE = 15;
    static constexpr int PARAM_LEVEL_DEFAULT = 50;

    static void Describe(engine::TypeBuilder<Character>& type);

    Character() = default;
    Character(std::string name, bool dead, bool gotToBunker, bool updateAllowed);

    /// `standard` starts the countdowns, `full` finds the picture and the hats, `levels` draws the thresholds.
    void Initialize(bool standard, bool full, bool levels);
    void InitializeLevels();
    /// Takes the state of a record that a difficulty has authored.
    void CopyFrom(const Character& c);

    void SaveGame(engine::NrbfWriter& file) const override;
    void LoadGame(engine::NrbfReader& file) override;

    /// "dad", "mom", "son", "daughter", "dog", "cat" or "doc".
    const std::string& Name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    const std::string& Tag() const { return _tag; }
    bool UpdateAllowed() const { return _updateAllowed; }

    // Needs. A Change takes a difference; or true for 100 and false for 0.

    int Health() const { return _health; }
    void SetHealth(int value) { _health = Bounded(value); }
    void ChangeHealth(int delta) { SetHealth(_health + delta); }
    void ChangeHealth(bool max) { SetHealth(Extreme(max)); }
    int Energy() const { return _energy; }
    void SetEnergy(int value) { _energy = Bounded(value); }
    void ChangeEnergy(int delta) { SetEnergy(_energy + delta); }
    void ChangeEnergy(bool max) { SetEnergy(Extreme(max)); }
    int Hunger() const { return _hunger; }
    void SetHunger(int value) { _hunger = Bounded(value); }
    void ChangeHunger(int delta) { SetHunger(_hunger + delta); }
    void ChangeHunger(bool max) { SetHunger(Extreme(max)); }
    int Sanity() const { return _sanity; }
    void SetSanity(int value) { _sanity = Bounded(value); }
    void ChangeSanity(int delta) { SetSanity(_sanity + delta); }
    void ChangeSanity(bool max) { SetSanity(Extreme(max)); }
    int DaysSinceFood() const { return _daysSinceFood; }
    void SetDaysSinceFood(int value) { _daysSinceFood = value; }
    int DaysSinceWater() const { return _daysSinceWater; }
    void SetDaysSinceWater(int value) { _daysSinceWater = value; }

    // The personal thresholds below which a need turns into a state.

    int HungerLevel() const { return _hungerLevel; }
    void SetHungerLevel(int value) { _hungerLevel = value; }
    int EnergyLevel() const { return _energyLevel; }
    void SetEnergyLevel(int value) { _energyLevel = value; }
    int SickLevel() const { return _sickLevel; }
    void SetSickLevel(int value) { _sickLevel = value; }
    int SanityLevel() const { return _sanityLevel; }
    void SetSanityLevel(int value) { _sanityLevel = value; }
    /// The last day before fatigue sets in.
    int FatigueBarrier() const { return _fatigueBarrier; }
    void SetFatigueBarrier(int value) { _fatigueBarrier = value; }
    int FatigueBarrierMin() const { return _fatigueBarrierMin; }
    int FatigueBarrierMax() const { return _fatigueBarrierMax; }

    // States. A change is reported next morning. Of these a mutant can only be hurt.

    bool Sick() const { return _sick; }
    void SetSick(bool value);
    bool Tired() const { return _tired; }
    void SetTired(bool value);
    bool Fatigued() const { return _fatigued; }
    void SetFatigued(bool value);
    bool Crazy() const { return _crazy; }
    void SetCrazy(bool value);
    bool Hurt() const { return _hurt; }
    void SetHurt(bool value);
    /// With `forceLevel` the need is moved instead, so that the state follows tonight: just past the threshold, or with
    /// `maxedLevel` all the way.
    void SetSick(bool sick, bool forceLevel, bool maxedLevel);
    void SetTired(bool tired, bool forceLevel, bool maxedLevel);
    void SetCrazy(bool crazy, bool forceLevel, bool maxedLevel);
    void SetHungry(bool hungry);
    /// Has left for good.
    bool Gone() const { return _gone; }
    void SetGone(bool value);
    /// Is a mutant. This has nothing to do with the manager's special list.
    bool Special() const { return _special; }
    void SetSpecial(bool value);

    bool IsHungry() const;
    bool IsVeryHungry() const { return _hunger < _hungerLevel; }
    bool IsStarving() const;
    bool IsThirsty() const;
    bool IsDehydrated() const;
    bool IsVerySick() const;
    bool IsVeryHurt() const;
    bool IsVeryCrazy() const;
    bool CanGetSick() const { return _health < _sickLevel; }
    bool CanGetTired() const { return _energy < _energyLevel; }
    bool CanGetCrazy() const { return _sanity < _sanityLevel; }

    // The passing of days.

    /// One night. For somebody away it sets `runExpeditionEvent` once the return is due.
    void Update(int daysElapsed, CharacterManager& manager, bool& runExpeditionEvent);
    /// How long the beard has grown, and the like.
    int ProgressIndex() const { return _progressIndex; }
    void SetProgressIndex(int value) { _progressIndex = value; }
    int NextProgressDay() const { return _nextProgressDay; }
    void UpdateNextProgress(int daysElapsed);

    /// Days left.
    int SicknessTimeout() const { return _sicknessTimeout; }
    int HurtTimeout() const { return _hurtTimeout; }
    int CrazySabotageTimeout() const { return _crazySabotageTimeout; }
    int CrazyDeathTimeout() const { return _crazyDeathTimeout; }
    void ResetSicknessTimeout();
    void ResetHurtTimeout();
    void ResetCrazySabotageTimeout();
    void ResetCrazyDeathTimeout();

    // Death.

    bool Dead() const { return _dead; }
    bool GotToBunker() const { return _gotToBunker; }
    EDeathReason DeathReason() const { return _deathReason; }
    bool IsDeathReasonAbsence() const;
    /// Nobody dies once the goal is achieved.
    bool CanDie() const;
    /// Returns whether the death took place. It does not ask whether there was one before.
    bool SetDead(EDeathReason reason);
    /// Undoes the death and nothing else.
    void ForceAlive();
    /// Brings back to life, exhausted. The chances are in percent.
    void SetAlive(int chanceToBeSick, int chanceToBeHurt, int chanceToBeCrazy, int chanceToBeHungry);
    void ReactToDeath(const Character& character);
    int SanityDeathPenaltyMin() const { return _sanityDeathPenaltyMin; }
    int SanityDeathPenaltyMax() const { return _sanityDeathPenaltyMax; }

    // The morning's report. These append to `parameters` and forget the change that they tell of.

    /// True when it told of one change, and there may be more.
    bool GenerateStatusConfiguration(Words& parameters, bool checkDead);
    /// True when there is no death to tell of.
    bool GenerateStatusConfigurationDead(Words& parameters);
    /// Whether this one is fit to go out.
    void GenerateStatusConfigurationExpedition(Words& parameters) const;
    bool DeadChanged() const { return _deathChanged; }
    void ResetChanges();
    bool ReportInventory() const { return _reportInventory; }
    void SetReportInventory(bool value) { _reportInventory = value; }
    bool ReportReturnInventory() const { return _reportReturnInventory; }
    void SetReportReturnInventory(bool value) { _reportReturnInventory = value; }
    bool IgnoreNextStatusUpdate() const { return _ignoreNextStatusUpdate; }
    void SetIgnoreNextStatusUpdate(bool value) { _ignoreNextStatusUpdate = value; }

    // Expeditions.

    /// Leaves with what is in the equipment slots, for a number of days that includes both bounds.
    void GoOnExpedition(int minDays, int maxDays, bool ignoreExpeditionEvent, bool ignoreExpeditionRisks,
                        bool forcedExpedition);
    /// A fresh draw each time.
    bool IsComingBackFromExpedition(int chanceBonus) const;
    /// Decides the explorer's fate and writes it into the journal.
    void ComeBackFromExpedition(bool autoFail);
    /// Makes the return due in `delay` days. False for somebody at home.
    bool ComeBackFromExpedition(int delay);
    /// Counts a day off. True when the return is due.
    bool UpdateExpedition() { return --_returnInDays <= 0; }
    void TerminateExpedition();
    bool AwayOnExpedition() const { return _awayOnExpedition; }
    bool ForcedExpedition() const { return _forcedExpedition; }
    bool IgnoreExpeditionEvent() const { return _ignoreExpeditionEvent; }
    bool IgnoreExpeditionRisks() const { return _ignoreExpeditionRisks; }
    int ExpeditionCount() const { return _expeditionCount; }
    int ReturnInDays() const { return _returnInDays; }
    int ExpeditionTime() const { return _expeditionTime; }
    int LastExpeditionReturnDay() const { return _lastExpeditionReturnDay; }

    /// The survival names of what is carried on the expedition.
    const std::vector<std::string>& Inventory() const { return _inventory; }
    void ClearInventory() { _inventory.clear(); }
    void AddToInventory(const Item& item);
    void RemoveFromInventory(std::string_view name);
    void RemoveFromInventory(const Item& item);
    bool HasInInventory(std::string_view name) const;
    bool HasInInventory(const Item& item) const;

    // The picture.

    void AddBodyPart(std::shared_ptr<CharBodyPartData> data);
    /// Chooses anew the parts that fit the present state. One who is not in the room is neither drawn nor tapped.
    void Show();
    void Hide();
    /// Takes away the thoughts over the member's head, which the mornings show: one who has died or left wants
    /// nothing.
    void HideThoughts() const;
    /// Redraws the thought over the head for a meal or a drink given today, which takes the want out of the picture
    /// before the night has met it.
    void ShowThoughts(bool fed, bool watered) const;
    void OpenEyelids(bool open);
    void ShowBodyPart(EBodyPartType bodyPartType, bool show);
    CharBodyPartData* GetActiveBodyPart(EBodyPartType bodyPart) const;
    BodyParts GetActiveBodyParts(EBodyPartType bodyPart) const;

    // Hats, by the id of their unlock. An empty id is no hat.

    const std::string& CurrentHat() const { return _currentHat; }
    bool ShowHair() const { return _showHair; }
    /// Remembers it for later games too, but redraws nothing.
    void SetHat(std::string id);
    std::shared_ptr<GameUnlock> GetCurrentHat() const;
    /// After the last one it takes the hat off and gives none.
    std::shared_ptr<GameUnlock> GetNextAvailableHat();
    /// Puts that hat on, or without an id the next one. Returns whether anything changed.
    bool ChangeHat(std::string id);
    void UpdateHat();

private:
    static int Bounded(int need);
    static int Extreme(bool max) { return max ? PARAM_MAX_VALUE : PARAM_MIN_VALUE; }
    static int LevelFor(bool state, int threshold, bool maxedLevel);
    void ChangeState(bool& state, bool& changed, bool value) const;
    /// Hands each saved field to `visit`, in the order of the file.
    static void ForEachSavedField(auto& self, auto visit);

    void Grow(int daysElapsed, const CharacterManager& manager);
    void Digest(const CharacterManager& manager);
    void SufferThirst(const CharacterManager& manager);
    void SufferSickness();
    void SufferInsanity();
    void SufferInjury();
    bool CountDownAilment(int& timeout, EDeathReason reason);
    void Sabotage() const;
    void Recover(const CharacterManager& manager, bool wasHurt, bool mayHeal);

    const char* TakeNextChange();

    void TakeEquipment();
    bool IsCaptured(int bonus, bool isProtected) const;
    void ComeHome(const std::optional<std::string>& message, bool isProtected);
    void TellOfReturn(const std::optional<std::string>& message) const;
    void RunExpeditionEvents(bool isProtected);
    void PayForExpedition();
    void BreakEquipment();
    void UnpackEquipment();

    BodyParts* PartsOf(EBodyPartType type);
    bool IsInThePicture() const;
    /// The member's object holds every part of the figure.
    void ShowFigure(bool show) const;
    int ShowLivingFigure();
    bool ShowBestSpecialMatch(const BodyParts& parts);
    CharBodyPartData* ShowBestMatch(const BodyParts& parts, int forceVariant);
    std::shared_ptr<CharBodyPartData> FindBestMatch(const BodyParts& parts, int forceVariant) const;
    bool ShowAllThatMatch(const BodyParts& parts, int forceVariant);
    int Score(const CharBodyPartData& part, int forceVariant) const;
    /// +1 for each state that part and member both have or both lack, -1 for each that only the member has.
    int Agreement(const CharBodyPartData& part) const;
    bool HasAllStatesOf(const CharBodyPartData& part) const;
    void Activate(const std::shared_ptr<CharBodyPartData>& part);
    void ShowPart(const CharBodyPartData& part, bool show) const;

    std::string _name;
    std::string _tag;
    engine::Ref<engine::Object> _object;  // the parent of the body parts
    int _health = PARAM_MAX_VALUE;
    int _energy = PARAM_MAX_VALUE;
    int _hunger = PARAM_MAX_VALUE;
    int _sanity = PARAM_MAX_VALUE;
    int _daysSinceFood = 0;
    int _daysSinceWater = 0;
    bool _updateAllowed = true;
    int _progressIndex = 0;
    bool _sick = false;
    bool _hurt = false;
    bool _tired = false;
    bool _fatigued = false;
    bool _crazy = false;
    bool _dead = false;
    bool _gone = false;
    bool _special = false;
    int _hungerLevel = PARAM_LEVEL_DEFAULT;
    int _energyLevel = PARAM_LEVEL_DEFAULT;
    int _sickLevel = PARAM_LEVEL_DEFAULT;
    int _sanityLevel = PARAM_LEVEL_DEFAULT;
    int _sanityDeathPenaltyMin = 20;
    int _sanityDeathPenaltyMax = 50;
    bool _gotToBunker = true;
    EDeathReason _deathReason = EDeathReason::NONE;

    std::vector<std::string> _inventory;
    bool _awayOnExpedition = false;
    bool _forcedExpedition = false;
    bool _ignoreExpeditionEvent = false;
    bool _ignoreExpeditionRisks = false;
    int _expeditionCount = 0;
    int _returnInDays = 0;
    int _expeditionTime = 0;
    int _lastExpeditionReturnDay = 0;
    bool _reportInventory = false;
    bool _reportReturnInventory = false;
    bool _ignoreNextStatusUpdate = false;

    int _progressMin = 5;  // days between two stages of growth
    int _progressMax = 8;
    int _fatigueBarrierMin = 20;
    int _fatigueBarrierMax = 30;
    int _fatigueBarrier = 0;
    int _nextProgressDay = 0;
    int _sicknessTimeout = 0;
    int _hurtTimeout = 0;
    int _crazySabotageTimeout = 0;
    int _crazyDeathTimeout = 0;

    // Set by a change, and cleared when the journal has told of it.
    bool _hungerChanged = false;
    bool _thirstChanged = false;
    bool _sicknessChanged = false;
    bool _sanityChanged = false;
    bool _fatigueChanged = false;
    bool _injuryChanged = false;
    bool _tirednessChanged = false;
    bool _deathChanged = false;

    // The words that choose the texts of a return.
    Words _expeditionReturnParams;  // "expedition", "return" and the name
    Words _expeditionNoticedParams{"countdown", "expedition"};
    Words _expeditionEndParams{"expedition", "end"};

    BodyParts _activeParts;
    BodyParts _heads, _bodies, _layers, _specials, _eyelids, _hats, _hair;
    bool _showHair = true;
    std::string _currentHat;
    std::vector<std::shared_ptr<GameUnlock>> _availableHats;
};
