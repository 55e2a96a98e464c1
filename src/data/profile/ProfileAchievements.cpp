/*
 * Keeps achievements as integer records of the profile, where UNLOCKED_VAL marks an unlocked one.
 * ProgressAchievement moves a counter record and hands over to UnlockAchievement once the goal is
 * met; that writes the record, then reports to the social platform and to analytics. Names,
 * descriptions and icons come from the _achievements collection, and while that is null the
 * lookups find nothing.
 */
#include "data/profile/Profile.h"

#include <algorithm>
#include <span>

#include "data/Tags.h"
#include "data/cloud/AnalyticsFacade.h"
#include "data/options/Settings.h"

namespace {

struct DifficultyAchievement {
    EGameDifficulty difficulty;
    const char* record;
    const char* achievement;
};

constexpr DifficultyAchievement DIFFICULTY_ACHIEVEMENTS[] = {
    {EGameDifficulty::EASY, Tags::RECORD_DONE_DIFF_EASY, Tags::ACH_EASY},
    {EGameDifficulty::NORMAL, Tags::RECORD_DONE_DIFF_NORMAL, Tags::ACH_NORMAL},
    {EGameDifficulty::HARD, Tags::RECORD_DONE_DIFF_HARD, Tags::ACH_HARD},
};

constexpr EGameType TYPES_TO_WIN[] = {EGameType::FULL, EGameType::SCAVENGE, EGameType::SURVIVAL};

std::span<const TextEntry> EntriesOf(const std::shared_ptr<TextCollection>& list) {
    // A null collection gives an empty span, so the loops over it need no test of their own.
    if (!list) return {};
    return list->Entries();
}

std::optional<Profile::AchievementData> DataOf(const TextEntry* entry, bool localize) {
    if (!entry) return std::nullopt;
    const auto slot = [entry](EAchievementParams param) {
        return entry->GetParam(static_cast<int>(param)).value_or("");
    };
    const auto text = [&](EAchievementParams param) { return localize ? Localized(slot(param)) : slot(param); };
    using enum EAchievementParams;
    // Only the name and the description are keys to translate; the icon and the maximum stay as
    // stored. A missing parameter becomes an empty string.
    return Profile::AchievementData{entry->Text(), text(NAME), text(DESCR), slot(ICON), slot(PROGRESS_MAX)};
}

}  // namespace

bool Profile::IsAchievementUnlocked(std::string_view name) const {
    return GetRecord<int>(name) == UNLOCKED_VAL;
}

void Profile::UnlockAchievement(std::string_view name) {
    // Keeps a repeated call from sending a second report and analytics event.
    if (IsAchievementUnlocked(name)) return;
    SetRecord(name, UNLOCKED_VAL);
    ReportProgress(name, COMPLETE_PERCENT);
    AnalyticsFacade::CustomEvent(name, {{"progress", COMPLETE_PERCENT}});
}

void Profile::UnlockAchievements(bool unlock) {
    for (const TextEntry& entry : EntriesOf(_achievements)) {
        if (unlock) {
            UnlockAchievement(entry.Text());
        } else {
            LockAchievement(entry.Text());
        }
    }
}

// Returns the counter after the step, or the untouched counter if the achievement was already
// unlocked. With forceProgress the counter is set to progress, otherwise progress is added: from
// 4, a progress of 3 gives 3 or 7.
int Profile::ProgressAchievement(std::string_view achName, std::string_view recordName, int progress, int maxProgress,
                                 bool indicate, bool forceProgress) {
    const int before = GetRecord<int>(recordName);
    if (IsAchievementUnlocked(achName)) return before;

    if (forceProgress) {
        SetRecord(recordName, progress);
    } else {
        AddRecord(recordName, progress);
    }
    const int now = GetRecord<int>(recordName);
    // Crossing the half is reported even without indicate: with a goal of 10, a step from 4 to 5
    // reports half of COMPLETE_PERCENT. An odd goal rounds down, so a goal of 5 has its half at 2.
    const int half = maxProgress / 2;

    if (now >= maxProgress) {
        UnlockAchievement(achName);
        ReportProgress(achName, COMPLETE_PERCENT);
    } else if (before < half && now >= half) {
        ReportProgress(achName, double{COMPLETE_PERCENT} * now / maxProgress);
    } else if (indicate) {
        ReportProgress(achName, double{COMPLETE_PERCENT} * progress / maxProgress);
    }
    return now;
}

void Profile::TryToUnlockDifficultyAchievements(EGameDifficulty difficulty, EGameType gameType) {
    const auto* row = std::ranges::find(DIFFICULTY_ACHIEVEMENTS, difficulty, &DifficultyAchievement::difficulty);
    if (row == std::end(DIFFICULTY_ACHIEVEMENTS)) return;

    Profile& profile = Settings::Data()->PlayerProfile();
    // Marked before the test, so that the last missing type unlocks the achievement at once. Each
    // difficulty has its own record, so wins on different difficulties do not add up.
    profile.AddRecordBitfield(row->record, static_cast<int>(gameType));
    const auto isWon = [&](EGameType type) { return profile.TestRecordBitfield(row->record, static_cast<int>(type)); };
    if (std::ranges::all_of(TYPES_TO_WIN, isWon)) profile.UnlockAchievement(row->achievement);
}

const TextEntry* Profile::GetAchievementData(std::string_view name) const {
    for (const TextEntry& entry : EntriesOf(_achievements)) {
        if (entry.Text() == name) return &entry;
    }
    return nullptr;
}

std::optional<Profile::AchievementData> Profile::GetAchievementData(std::string_view name, bool localize) const {
    return DataOf(GetAchievementData(name), localize);
}

std::optional<Profile::AchievementData> Profile::GetAchievementData(int index, bool localize) const {
    return DataOf(_achievements ? (*_achievements)[index] : nullptr, localize);
}

std::vector<std::string> Profile::GetUnlockedAchievements() const {
    std::vector<std::string> codes;
    for (const TextEntry& entry : EntriesOf(_achievements)) {
        if (IsAchievementUnlocked(entry.Text())) codes.push_back(entry.Text());
    }
    return codes;
}
