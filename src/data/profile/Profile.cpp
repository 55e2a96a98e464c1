/*
 * Reads and writes the player's records straight in the preferences, with no copy kept here.
 * SetRecord is the one path that saves and marks a change, and AddRecord ends in it; the digit
 * flags bypass it and go to the store directly.
 */
#include "data/profile/Profile.h"

#include "data/GlobalTools.h"
#include "engine/reflection/Reflection.h"
#include "engine/storage/Preferences.h"

namespace {

engine::Preferences& Store() {
    return engine::Service<engine::Preferences>();
}

// Signed overflow is undefined, so the sum is made unsigned: UNLOCKED_VAL plus 1 becomes the
// lowest int.
int WrappingSum(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

}  // namespace

// The template has no general body, so a record type beyond these three needs its own
// specialization.
template <>
int Profile::GetRecord(std::string_view name) const {
    return Store().GetInt(name);
}

template <>
float Profile::GetRecord(std::string_view name) const {
    return Store().GetFloat(name);
}

template <>
std::string Profile::GetRecord(std::string_view name) const {
    return Store().GetString(name);
}

void Profile::Describe(engine::TypeBuilder<Profile>& type) {
    type.Field("_achievements", &Profile::_achievements)
        .Property("RecordChange", &Profile::RecordChange, &Profile::SetRecordChange)
        .Method("IsAchievementUnlocked", &Profile::IsAchievementUnlocked)
        .Method("UnlockAchievement", &Profile::UnlockAchievement)
        .Method("GetUnlockedAchievements", &Profile::GetUnlockedAchievements)
        .Method("IsUnlockAvailable", &Profile::IsUnlockAvailable)
        .Method("SetUnlockAvailable", &Profile::SetUnlockAvailable)
        .Method("GetCurrentHat", &Profile::GetCurrentHat)
        .Method("SetCurrentHat", &Profile::SetCurrentHat)
        .Method("WasChallengeCompleted", &Profile::WasChallengeCompleted)
        .Method("SavesStatistics", &Profile::SavesStatistics)
        .Method("InvokeSocialPlatformLogin", &Profile::InvokeSocialPlatformLogin)
        .Method("GetIntRecord", &Profile::GetRecord<int>)
        .Method("GetFloatRecord", &Profile::GetRecord<float>)
        .Method("GetStringRecord", &Profile::GetRecord<std::string>);
}

void Profile::Reset() {
    Store().DeleteAll();
}

// An empty variant writes no value, yet still saves and marks a change.
void Profile::SetRecord(std::string_view name, const RecordValue& value) {
    if (const auto* whole = std::get_if<int>(&value)) Store().SetInt(name, *whole);
    if (const auto* number = std::get_if<float>(&value)) Store().SetFloat(name, *number);
    if (const auto* text = std::get_if<std::string>(&value)) Store().SetString(name, *text);
    Store().Save();
    _recordChange = true;
}

// The type of `value` decides how the old record is read, so it must match the stored one.
// IncrementRecord passes a float and therefore suits float records only.
void Profile::AddRecord(std::string_view name, const RecordValue& value) {
    RecordValue sum;
    if (const auto* whole = std::get_if<int>(&value)) sum = WrappingSum(GetRecord<int>(name), *whole);
    if (const auto* number = std::get_if<float>(&value)) sum = GetRecord<float>(name) + *number;
    if (const auto* text = std::get_if<std::string>(&value)) sum = GetRecord<std::string>(name) + *text;
    SetRecord(name, sum);
}

// The test keeps a flag from being added twice: with 11 stored and a flag worth 10, a second sum
// would give 21, whose digits are no longer flags.
void Profile::AddRecordBitfield(std::string_view name, int flag) {
    const int digit = GlobalTools::GetBitfieldValue(flag);
    if (digit != 0 && !TestRecordBitfield(name, flag)) Store().SetInt(name, WrappingSum(GetRecord<int>(name), digit));
}

// A flag without a digit leaves the record as it is instead of clearing it.
void Profile::SetRecordBitfield(std::string_view name, int flag) {
    if (const int digit = GlobalTools::GetBitfieldValue(flag)) Store().SetInt(name, digit);
}

bool Profile::TestRecordBitfield(std::string_view name, int flag) const {
    return GlobalTools::TestBitfield(flag, GetRecord<int>(name));
}

// Here the record is the first argument, while TestBitfield takes it second; both are ints, so a
// swap would still compile.
bool Profile::TestRecordBitfieldValue(std::string_view name, int value) const {
    const int record = GetRecord<int>(name);
    return record >= 0 && GlobalTools::TestBitfieldValue(record, value);
}
