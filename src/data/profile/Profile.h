// Everything that the player earns across games: records, achievements, unlocks, hats and the results of challenges.
// It all lives in the preferences, one key for each value, and is mirrored to the games service while signed in.
// The options own the one profile: Settings::Data()->PlayerProfile().
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/GameEnums.h"
#include "data/cloud/Statistics.h"
#include "data/profile/GameUnlock.h"
#include "data/text/TextCollection.h"
#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/services/GamesService.h"

/// The slots of an entry in the list of achievements, whose text is the code.
enum class EAchievementParams { NAME, DESCR, ICON, PROGRESS_MAX, NONE };

class Profile : public engine::Tracked {
public:
    /// A key must always be written and read with the same type.
    using RecordValue = std::variant<std::monostate, int, float, std::string>;
    using Unlocks = std::vector<std::shared_ptr<GameUnlock>>;

    struct AchievementData {
        std::string code, name, description, icon, progressMax;
    };

    struct ChallengeResult {
        /// Seconds or days; lower is better.
        float time = 0;
        engine::DateTime date;
    };

    static constexpr int UNLOCKED_VAL = std::numeric_limits<int>::max();
    static constexpr int LOCKED_VAL = 0;

    static void Describe(engine::TypeBuilder<Profile>& type);

    void Initialize() { LoadUnlocks(); }
    /// Forgets everything, by deleting all preferences.
    void Reset();

    // Records. Each of the three writes saves the preferences.

    /// T is int, float or std::string. An absent record is 0 or empty.
    template <class T>
    T GetRecord(std::string_view name) const;
    template <class T>
    RecordValue GetRecordObject(std::string_view name) const {
        return GetRecord<T>(name);
    }
    void SetRecord(std::string_view name, const RecordValue& value);
    /// Adds a number or appends a text.
    void AddRecord(std::string_view name, const RecordValue& value);
    void IncrementRecord(std::string_view name, float value) { AddRecord(name, value); }

    /// Whether a record was written since the statistics last went to the cloud.
    bool RecordChange() const { return _recordChange; }
    void SetRecordChange(bool changed) { _recordChange = changed; }

    // Records whose decimal digits are the flags 0 to 9. These writes neither save nor count as a change.

    void AddRecordBitfield(std::string_view name, int flag);
    /// Clears all other flags.
    void SetRecordBitfield(std::string_view name, int flag);
    bool TestRecordBitfield(std::string_view name, int flag) const;
    /// Compares the whole record: 111 is the first three flags and no other.
    bool TestRecordBitfieldValue(std::string_view name, int value) const;

    // Achievements.

    bool IsAchievementUnlocked(std::string_view name) const;
    void UnlockAchievement(std::string_view name);
    void LockAchievement(std::string_view name) { SetRecord(name, LOCKED_VAL); }
    void UnlockAchievements(bool unlock);
    /// Adds to the record, or with `forceProgress` replaces it, and unlocks at `maxProgress`. The service hears of it
    /// half way and at the end, or with `indicate` every time. Returns the record.
    int ProgressAchievement(std::string_view achName, std::string_view recordName, int progress, int maxProgress,
                            bool indicate = false, bool forceProgress = false);
    /// Notes a win. Winning the full game, the run and the shelter at one difficulty unlocks its achievement.
    static void TryToUnlockDifficultyAchievements(EGameDifficulty difficulty, EGameType gameType);

    /// May be none.
    const std::shared_ptr<TextCollection>& Achievements() const { return _achievements; }
    const TextEntry* GetAchievementData(std::string_view name) const;
    std::optional<AchievementData> GetAchievementData(std::string_view name, bool localize) const;
    std::optional<AchievementData> GetAchievementData(int index, bool localize) const;
    std::vector<std::string> GetUnlockedAchievements() const;

    // Unlocks and hats.

    void LoadUnlocks();
    /// Brings each unlock's own flag into line with the preferences.
    void UnlockUnlocks();
    bool IsUnlockAvailable(std::string_view id);
    void SetUnlockAvailable(std::string_view id, bool available);
    std::shared_ptr<GameUnlock> GetUnlock(std::string_view id) const;
    Unlocks GetUnlocks(std::string_view id) const;
    Unlocks GetUnlocks(EGameUnlockType unlockType, std::string_view target) const;

    /// Empty for one who wears no hats.
    static std::string GetCurrentHatRecordName(std::string_view character);
    /// An empty id takes the hat off.
    void SetCurrentHat(std::string_view character, std::string_view hatId);
    /// None also for a hat that is no longer available.
    std::optional<std::string> GetCurrentHat(std::string_view character);

    // Challenges, by the name of their setup's record.

    static std::string GetChallengeDoneRecordId(std::string_view challengeId);
    static std::string GetChallengeDoneTimeRecordId(std::string_view challengeId);
    static std::string GetChallengeDoneDateRecordId(std::string_view challengeId);
    bool WasChallengeCompleted(std::string_view id);
    /// The best result; none when it was never completed.
    std::optional<ChallengeResult> GetChallengeCompletionData(std::string_view id);
    /// Counts the completion. A new best is kept and, given a leaderboard, reported in thousandths.
    void CompleteScavengeChallenge(std::string_view id, float time, const engine::DateTime& date,
                                   std::string_view scoreID);
    /// The same with a whole number, which is reported as it is.
    void CompleteSurvivalChallenge(std::string_view id, int days, const engine::DateTime& date,
                                   std::string_view scoreID);

    // The games service. Nothing is sent while signed out.

    void InvokeSocialPlatformLogin();
    /// Tells the service again what the game has, in the language now in use, for its own screens.
    void RegisterWithSocialPlatform() const;
    /// After a sign-in, fetches the achievements and those cloud files that this device has written before.
    void ProcessAuthentication(bool success);
    void ProcessLoadedAchievements(const std::vector<engine::AchievementState>& achievements);
    /// The service's list as it was last loaded, with our codes for its ids.
    const std::vector<engine::AchievementState>& SocialAchievements() const { return _socialAchievements; }
    void ReportScore(std::string_view boardID, std::int64_t score);
    /// The stored best of each leaderboard, reported again.
    void ReportBestScores();

    /// Uploads the records if any has changed.
    void SavesStatistics();
    Statistics GetLocalExistingRecords() const;
    std::optional<std::string> GetRecordDataToSave() const { return WriteStatistics(GetLocalExistingRecords()); }
    static std::optional<Statistics> GetRecordDataFromSave(std::string_view data) { return ReadStatistics(data); }
    void OnLoadStatistics(engine::SavedGameStatus status, std::string_view data);
    /// Merges one record each frame, keeping the better of the two values.
    engine::Routine UpdateRecordsFromSave(Statistics records);

    /// Uploads the save file, unless the cloud's is newer.
    void OnSaveGame(const std::string& fileName);
    void OnLoadSaveGame(engine::SavedGameStatus status, std::string_view data);
    /// Makes sure that a finished game does not come back from the cloud.
    void ForgetCloudSave();

    // Pictures of the screen.

    /// Into the data folder.
    static void TakeSnapshot(std::string_view filename);
    static void TakeScreenshot(const std::filesystem::path& fullPath);
    /// Into a folder, named by the present moment; `format` is the extension.
    static void TakeScreenshot(const std::filesystem::path& path, std::string_view format);
    static void ClearSnapshots();

private:
    static constexpr float COMPLETE_PERCENT = 100;

    void ReportProgress(std::string_view achievement, double percent) const;
    void CompleteChallenge(std::string_view id, const RecordValue& result, bool isBetter, const engine::DateTime& date,
                           std::string_view scoreID, std::int64_t score);
    engine::GamesCatalogue MakeCatalogue() const;
    void UploadStatistics(const engine::SavedGame& file, const std::string& blob);
    void DownloadStatistics();
    void DownloadSaveGame();
    void MergeRecord(const Statistic& cloud);

    bool _recordChange = false;
    std::shared_ptr<TextCollection> _achievements;
    std::vector<engine::AchievementState> _socialAchievements;
    Unlocks _unlocks;
    // The ids met so far in this run of the game; only their records travel to the cloud.
    std::vector<std::string> unlocekdUnlocks;
    std::vector<std::string> completedChalleges;
};

template <>
int Profile::GetRecord(std::string_view name) const;
template <>
float Profile::GetRecord(std::string_view name) const;
template <>
std::string Profile::GetRecord(std::string_view name) const;
