// Owns everybody in the shelter and holds the numbers by which they live. The family list always has all four
// Tillocks, dead or alive; the special list has the pets and the doctor, whom the days do not touch.
// The control characters are those without whom the game is over.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shelter/family/Character.h"

/// What one member leaves lying about as the days pass.
class SDecorInfo {
public:
    static void Describe(engine::TypeBuilder<SDecorInfo>& type);

    const std::string& CharName() const { return _charName; }
    const std::vector<engine::Ref<engine::Object>>& Decor() const { return _decor; }

private:
    std::string _charName;
    std::vector<engine::Ref<engine::Object>> _decor;
};

class CharacterManager final : public ISaveable {
public:
    static constexpr int MAX_CHARACTER_COUNT = 4;

    static void Describe(engine::TypeBuilder<CharacterManager>& type);
    static ECharFeatureFlags CalculateCharFlags(bool crazy, bool dead, bool fatigued, bool hurt, bool sick, bool tired,
                                                int progressIndex);

    CharacterManager() = default;
    CharacterManager(const CharacterManager&) = delete;
    CharacterManager& operator=(const CharacterManager&) = delete;

    /// False when that list has the name already.
    bool AddCharacter(std::string_view name, bool alive, bool special);
    /// Copies an authored record onto the family member of its name. False only without a record.
    bool AddCharacter(const Character* character, bool alive);
    bool RemoveCharacter(std::string_view name, bool special);

    const std::vector<Character*>& GetCharacters(bool special) const {
        return special ? _specialCharacters : _characters;
    }
    const std::vector<Character*>& GetAllCharacters() const { return _allCharacters; }
    Character* GetCharacter(std::string_view name, bool special) const;
    /// In the family or else in the special list.
    Character* FindCharacter(std::string_view name) const;
    /// One draw among the family members who are neither dead nor gone, nor, with `inShelter`, away.
    Character* GetAnyCharacter(bool inShelter) const;

    /// Available is alive and at home.
    static bool IsCharAvailable(const Character* character);
    bool IsCharAvailable(std::string_view charName) const { return IsCharAvailable(GetCharacter(charName, false)); }
    bool IsSpecialCharAvailable(std::string_view charName) const;
    bool IsAnyoneSick() const;

    Character* GetControlChar(int index) const;
    bool IsControlChar(const Character* c) const;
    /// The first that is not dead.
    Character* GetFirstControlChar() const;
    bool AreControlCharsDeadOrGone(bool ignoreGone) const;
    bool AreControlCharsAvailable() const;

    /// One night for the whole family. Sets `runExpeditionEvent` when the explorer's return is due.
    void Update(int daysElapsed, bool& runExpeditionEvent);

    /// A part for an unknown name is dropped.
    void AddBodyPart(std::string_view character, std::shared_ptr<CharBodyPartData> data);
    void ShowCharacters(bool special);
    bool ShowCharacter(std::string_view character, bool special);
    engine::Object* GetRandomCharDecor(std::string_view name) const;

    void SaveGame(engine::NrbfWriter& file) const override;
    void LoadGame(engine::NrbfReader& file) override;

    // The rules. A draw between a Min and a Max never gives the Max.

    int HungerIncreasePerMeal() const { return _hungerIncreasePerMeal; }
    int HungerFoodModifier() const { return _hungerFoodModifier; }
    int SickHealthDropMin() const { return _sickHealthDropMin; }
    int SickHealthDropMax() const { return _sickHealthDropMax; }
    int HurtHealthDropMin() const { return _hurtHealthDropMin; }
    int HurtHealthDropMax() const { return _hurtHealthDropMax; }
    int HealthIncreaseMin() const { return _healthIncreaseMin; }
    int HealthIncreaseMax() const { return _healthIncreaseMax; }
    int EnergyIncreaseMin() const { return _energyIncreaseMin; }
    int EnergyIncreaseMax() const { return _energyIncreaseMax; }
    int ExpeditionChanceMin() const { return _expeditionChanceMin; }
    int ExpeditionChanceMax() const { return _expeditionChanceMax; }
    int ExpeditionSickHealthDecreaseMin() const { return _expeditionSickHealthDecreaseMin; }
    int ExpeditionSickHealthDecreaseMax() const { return _expeditionSickHealthDecreaseMax; }
    int SicknessTimeout() const { return _sicknessTimeout; }
    int HurtTimeout() const { return _hurtTimeout; }
    int VerySickLevel() const { return _verySickLevel; }
    int VeryHurtLevel() const { return _veryHurtLevel; }
    int VeryCrazyLevel() const { return _veryCrazyLevel; }
    float EyelidCloseTime() const { return _eyelidCloseTime; }
    float MinEyelidTimeout() const { return _minEyelidTimeout; }
    float MaxEyelidTimeout() const { return _maxEyelidTimeout; }
    int ThirstDeathTimeout() const { return _thirstDeathTimeout; }
    int StarvationLevel() const { return _starvationLevel; }
    int MinInsanityDeathTimeout() const { return _minInsanityDeathTimeout; }
    int MaxInsanityDeathTimeout() const { return _maxInsanityDeathTimeout; }
    int MinInsanitySabotageTimeout() const { return _minInsanitySabotageTimeout; }
    int MaxInsanitySabotageTimeout() const { return _maxInsanitySabotageTimeout; }
    int StartDeadFamilyMemberPenalty() const { return _startDeadFamilyMemberPenalty; }
    bool DayOneFamilyDeathInsanity() const { return _dayOneFamilyDeathInsanity; }
    void SetDayOneFamilyDeathInsanity(bool value) { _dayOneFamilyDeathInsanity = value; }
    bool ForceInsanityOnLastSurvivor() const { return _forceInsanityOnLastSurvivor; }
    void SetForceInsanityOnLastSurvivor(bool value) { _forceInsanityOnLastSurvivor = value; }

private:
    Character& Adopt(std::unique_ptr<Character> character, bool special);
    /// The first control character that passes the test.
    Character* FindControlChar(bool (*test)(const Character&)) const;
    void Mourn(const Character& dead);

    std::vector<std::unique_ptr<Character>> _owned;
    std::vector<Character*> _characters;
    std::vector<Character*> _specialCharacters;
    std::vector<Character*> _allCharacters;

    std::vector<std::string> _controlChars;
    std::vector<SDecorInfo> _characterRandomDecor;
    int _hungerIncreasePerMeal = 10;
    int _hungerFoodModifier = 4;  // hunger lost for each day without food
    int _sickHealthDropMin = -5;
    int _sickHealthDropMax = -1;
    int _hurtHealthDropMin = -10;
    int _hurtHealthDropMax = -1;
    int _healthIncreaseMin = 1;
    int _healthIncreaseMax = 5;
    int _energyIncreaseMin = 1;
    int _energyIncreaseMax = 5;
    int _expeditionChanceMin = 5;  // percent
    int _expeditionChanceMax = 10;
    int _expeditionSickHealthDecreaseMin = 20;
    int _expeditionSickHealthDecreaseMax = 40;
    int _sicknessTimeout = 14;  // days survived at zero health
    int _hurtTimeout = 7;
    int _verySickLevel = 4;  // days left to live
    int _veryHurtLevel = 4;
    int _veryCrazyLevel = 4;
    float _eyelidCloseTime = 0.75f;  // seconds
    float _minEyelidTimeout = 2.0f;
    float _maxEyelidTimeout = 10.0f;
    int _thirstDeathTimeout = 4;  // days survived without water
    int _starvationLevel = 10;
    int _minInsanityDeathTimeout = 21;  // days
    int _maxInsanityDeathTimeout = 37;
    int _minInsanitySabotageTimeout = 7;
    int _maxInsanitySabotageTimeout = 14;
    int _startDeadFamilyMemberPenalty = 25;
    bool _dayOneFamilyDeathInsanity = true;
    bool _forceInsanityOnLastSurvivor = true;
};
