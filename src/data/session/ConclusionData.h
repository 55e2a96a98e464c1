// The outcome and the statistics of the current game. The shelter fills it, the save file keeps it, and the conclusion
// screen reads it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/GameEnums.h"
#include "data/session/ISaveable.h"
#include "engine/content/Asset.h"

// Collects plain values through setters and running totals, and hands them out again through
// getters. Each counter can be overwritten with its Set method or raised with its Add method,
// while the outcome flags arrive together in FillFinalConclusionData. Names and words go into
// lists that ignore repeats. SaveGame and LoadGame carry the state across sessions, apart from the
// survivors, and ClearConclusionData brings everything back to the initial values below.
class ConclusionData final : public ISaveable {
public:
    static void Describe(engine::TypeBuilder<ConclusionData>& type);

    // Assigns a freshly built object, so each field returns to its initializer. A new field is
    // covered without a change here, provided that it has a suitable default.
    void ClearConclusionData() { *this = {}; }
    // Sets just these six results; the counters, lists and custom texts stay as they are.
    void FillFinalConclusionData(bool controlCharsAlive, bool goalFailed, bool goalAchieved, bool absenceFail,
                                 EGameResolution resolution, int timesDefendedBunker);

    bool ControlCharsAlive() const { return _controlCharsAlive; }
    bool GoalFailed() const { return _goalFailed; }
    bool GoalAchieved() const { return _goalAchieved; }
    bool AbsenceFail() const { return _absenceFail; }
    EGameResolution Resolution() const { return _resolution; }
    int TimesDefendedBunker() const { return _timesDefendedBunker; }

    /// Known only at the end, so it is not saved.
    const std::vector<std::string>& SurvivedChars() const { return _survivedChars; }
    void AddSurvivingChar(std::string_view characterName);
    bool HasSurvived(std::string_view characterName) const;

    /// Words that events leave for the closing texts, each once.
    const std::vector<std::string>& Parameters() const { return _parameters; }
    void AddParameter(std::string_view param);
    // Drops the words alone, without touching the survivors or the statistics.
    void ClearParameters() { _parameters.clear(); }

    float WaterConsumed() const { return _waterConsumed; }
    void SetWaterConsumed(float value) { _waterConsumed = value; }
    // The Add methods apply no limits: a negative value lowers the total, and nothing stops it at
    // zero.
    void AddWaterConsumed(float value) { _waterConsumed += value; }

    float FoodConsumed() const { return _foodConsumed; }
    void SetFoodConsumed(float value) { _foodConsumed = value; }
    // Soup counts as food, so this adds to the same total that FoodConsumed returns.
    void AddSoupConsumed(float value) { _foodConsumed += value; }

    int DaysSurvived() const { return _daysSurvived; }
    // GameSessionData::SetDaysSurvived also writes here, replacing whatever AddDaysSurvived has
    // built up until then.
    void SetDaysSurvived(int value) { _daysSurvived = value; }
    void AddDaysSurvived(int value) { _daysSurvived += value; }

    int ExpeditionCount() const { return _expeditionCount; }
    void SetExpeditionCount(int value) { _expeditionCount = value; }
    void AddExpeditionCount(int value) { _expeditionCount += value; }

    int SuccessfulExpeditions() const { return _successfulExpeditions; }
    void SetSuccessfulExpeditions(int value) { _successfulExpeditions = value; }
    void AddSuccessfulExpeditions(int value) { _successfulExpeditions += value; }

    int YesCount() const { return _yesCount; }
    void SetYesCount(int value) { _yesCount = value; }
    void AddYesCount(int value) { _yesCount += value; }

    int NoCount() const { return _noCount; }
    void SetNoCount(int value) { _noCount = value; }
    void AddNoCount(int value) { _noCount += value; }

    int ItemsBroughtBack() const { return _itemsBroughtBack; }
    void SetItemsBroughtBack(int value) { _itemsBroughtBack = value; }
    void AddItemsBroughtBack(int value) { _itemsBroughtBack += value; }

    const std::string& CustomConclusionText() const { return _customConclusionText; }
    // Takes the text by value and moves it in, so a temporary is not copied.
    void SetCustomConclusionText(std::string value) { _customConclusionText = std::move(value); }
    const std::string& CustomConclusionAudio() const { return _customConclusionAudio; }
    void SetCustomConclusionAudio(std::string value) { _customConclusionAudio = std::move(value); }

    void SaveGame(engine::NrbfWriter& file) const override;
    void LoadGame(engine::NrbfReader& file) override;

private:
    std::vector<std::string> _survivedChars;
    std::vector<std::string> _parameters;
    bool _controlCharsAlive = false;  // a parent was left to play
    bool _goalFailed = false;
    bool _goalAchieved = false;
    // NONE stands until FillFinalConclusionData or LoadGame supplies an ending.
    EGameResolution _resolution = EGameResolution::NONE;
    bool _absenceFail = false;  // the game ended while the shelter stood empty
    int _timesDefendedBunker = 0;
    float _waterConsumed = 0;
    float _foodConsumed = 0;
    int _daysSurvived = 0;
    int _expeditionCount = 0;
    int _successfulExpeditions = 0;
    int _yesCount = 0;
    int _noCount = 0;
    int _itemsBroughtBack = 0;
    std::string _customConclusionText;
    std::string _customConclusionAudio;
};
