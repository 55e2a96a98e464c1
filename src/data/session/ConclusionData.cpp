/*
 * Registers the end-of-game record for reflection, fills in its final results and moves it to and
 * from the save file. Values gathered during play and the results set at the end share one object,
 * and a single pair of methods saves and loads them. The file is a plain sequence of values, so
 * SaveGame and LoadGame must handle the same fields in the same order.
 */
#include "data/session/ConclusionData.h"

#include "data/Lists.h"
#include "engine/reflection/Reflection.h"
#include "engine/storage/Nrbf.h"

namespace {

// Passed on both writing and reading, so the two sides agree on the type of the saved enum.
constexpr char RESOLUTION_TYPE[] = "EGameResolution";

}  // namespace

// The results that FillFinalConclusionData sets are registered without a setter, unlike the
// counters and the custom text and audio.
void ConclusionData::Describe(engine::TypeBuilder<ConclusionData>& type) {
    type.Property("WaterConsumed", &ConclusionData::WaterConsumed, &ConclusionData::SetWaterConsumed)
        .Property("FoodConsumed", &ConclusionData::FoodConsumed, &ConclusionData::SetFoodConsumed)
        .Property("DaysSurvived", &ConclusionData::DaysSurvived, &ConclusionData::SetDaysSurvived)
        .Property("ExpeditionCount", &ConclusionData::ExpeditionCount, &ConclusionData::SetExpeditionCount)
        .Property("SuccessfulExpeditions", &ConclusionData::SuccessfulExpeditions,
                  &ConclusionData::SetSuccessfulExpeditions)
        .Property("YesCount", &ConclusionData::YesCount, &ConclusionData::SetYesCount)
        .Property("NoCount", &ConclusionData::NoCount, &ConclusionData::SetNoCount)
        .Property("ItemsBroughtBack", &ConclusionData::ItemsBroughtBack, &ConclusionData::SetItemsBroughtBack)
        .Property("CustomConclusionText", &ConclusionData::CustomConclusionText,
                  &ConclusionData::SetCustomConclusionText)
        .Property("CustomConclusionAudio", &ConclusionData::CustomConclusionAudio,
                  &ConclusionData::SetCustomConclusionAudio)
        .Property("SurvivedChars", &ConclusionData::SurvivedChars)
        .Property("Parameters", &ConclusionData::Parameters)
        .Property("ControlCharsAlive", &ConclusionData::ControlCharsAlive)
        .Property("GoalFailed", &ConclusionData::GoalFailed)
        .Property("GoalAchieved", &ConclusionData::GoalAchieved)
        .Property("Resolution", &ConclusionData::Resolution)
        .Property("AbsenceFail", &ConclusionData::AbsenceFail)
        .Property("TimesDefendedBunker", &ConclusionData::TimesDefendedBunker)
        .Method("ClearConclusionData", &ConclusionData::ClearConclusionData)
        .Method("FillFinalConclusionData", &ConclusionData::FillFinalConclusionData)
        .Method("AddSurvivingChar", &ConclusionData::AddSurvivingChar)
        .Method("HasSurvived", &ConclusionData::HasSurvived)
        .Method("AddParameter", &ConclusionData::AddParameter);
}

// Four flags stand in a row and would compile in any order, so check each call against this list.
// The order also differs from the save file, where the resolution comes before absenceFail.
void ConclusionData::FillFinalConclusionData(bool controlCharsAlive, bool goalFailed, bool goalAchieved,
                                             bool absenceFail, EGameResolution resolution, int timesDefendedBunker) {
    _controlCharsAlive = controlCharsAlive;
    _goalFailed = goalFailed;
    _goalAchieved = goalAchieved;
    _absenceFail = absenceFail;
    _resolution = resolution;
    _timesDefendedBunker = timesDefendedBunker;
}

// Adding the same name again changes nothing, so callers need not check HasSurvived first.
void ConclusionData::AddSurvivingChar(std::string_view characterName) {
    Lists::AddOnce(_survivedChars, characterName);
}

bool ConclusionData::HasSurvived(std::string_view characterName) const {
    return Lists::Contains(_survivedChars, characterName);
}

// Events may leave the same word repeatedly; it is kept once, and therefore saved once.
void ConclusionData::AddParameter(std::string_view param) {
    Lists::AddOnce(_parameters, param);
}

// A field added, removed or moved here needs the same change in LoadGame, or each later value is
// read from the wrong place.
void ConclusionData::SaveGame(engine::NrbfWriter& file) const {
    file.WriteBool(_controlCharsAlive);
    file.WriteBool(_goalFailed);
    file.WriteBool(_goalAchieved);
    // Stored as its number, so renumbering EGameResolution would change the meaning of existing
    // save files.
    file.WriteEnum(RESOLUTION_TYPE, static_cast<int>(_resolution));
    file.WriteBool(_absenceFail);
    file.WriteInt(_timesDefendedBunker);
    file.WriteFloat(_waterConsumed);
    file.WriteFloat(_foodConsumed);
    file.WriteInt(_daysSurvived);
    file.WriteInt(_expeditionCount);
    file.WriteInt(_successfulExpeditions);
    file.WriteInt(_yesCount);
    file.WriteInt(_noCount);
    file.WriteInt(_itemsBroughtBack);
    file.WriteString(_customConclusionText);
    file.WriteString(_customConclusionAudio);
    SaveStrings(file, _parameters);
}

// Overwrites each saved field. The list of survivors is not in the file and keeps what it held
// before the call.
void ConclusionData::LoadGame(engine::NrbfReader& file) {
    _controlCharsAlive = file.ReadBool();
    _goalFailed = file.ReadBool();
    _goalAchieved = file.ReadBool();
    // Read before absenceFail, matching the order of writing rather than the order of
    // FillFinalConclusionData's parameters.
    _resolution = static_cast<EGameResolution>(file.ReadEnum(RESOLUTION_TYPE));
    _absenceFail = file.ReadBool();
    _timesDefendedBunker = file.ReadInt();
    _waterConsumed = file.ReadFloat();
    _foodConsumed = file.ReadFloat();
    _daysSurvived = file.ReadInt();
    _expeditionCount = file.ReadInt();
    _successfulExpeditions = file.ReadInt();
    _yesCount = file.ReadInt();
    _noCount = file.ReadInt();
    _itemsBroughtBack = file.ReadInt();
    _customConclusionText = file.ReadString();
    _customConclusionAudio = file.ReadString();
    // Replaces the whole list instead of adding to it, so words from before the load do not
    // linger.
    _parameters = LoadStrings(file);
}
