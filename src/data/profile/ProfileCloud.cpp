/*
 * Connects the profile to the social platform: sign-in, achievements, leaderboards and two cloud
 * files, the statistics and the saved game. After a sign-in, ProcessAuthentication exchanges
 * achievements, sends the best scores and starts the downloads. Records go up through
 * SavesStatistics while _recordChange is set, and come down through a routine that merges them
 * with the local ones. The saved game is not merged: the newer copy wins. Results arrive in
 * callbacks, which test that the profile or the game session still exists before they use it.
 */
#include "data/profile/Profile.h"

#include "data/GlobalTools.h"
#include "data/cloud/ServiceIds.h"
#include "data/cloud/SocialFacade.h"
#include "data/options/Settings.h"
#include "data/session/GameSessionData.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteSheet.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Format.h"

using engine::Log;
using engine::SavedGame;
using engine::SavedGameStatus;

namespace {

/// Their digits are flags, so neither of two values is the better one.
constexpr std::string_view FLAG_RECORDS[] = {Tags::RECORD_ZORUDIDI, Tags::RECORD_DONE_DIFF_EASY,
                                             Tags::RECORD_DONE_DIFF_NORMAL, Tags::RECORD_DONE_DIFF_HARD};

constexpr std::string_view BOARD_TITLE_PREFIX = "board_";
/// The atlas of the achievements' badges, whose pictures the achievements name.
constexpr std::string_view BADGE_ATLAS = "Badges";

// Each flag set in either value is added once: flags 0 and 2 joined with 2 and 3 give the values
// of 0, 2 and 3. A plain sum would count flag 2 twice, and a maximum would lose flags.
int UnionOfFlags(int a, int b) {
    int flags = 0;
    for (int flag = 0; flag < GlobalTools::BITFIELD_FLAGS; ++flag) {
        if (GlobalTools::TestBitfield(flag, a) || GlobalTools::TestBitfield(flag, b))
            flags += GlobalTools::GetBitfieldValue(flag);
    }
    return flags;
}

bool IsStored(std::string_view key) {
    return engine::Service<engine::Preferences>().Has(key);
}

/// Notes that this device has uploaded the cloud file. Only then does a sign-in download it.
void SetMarker(std::string_view cloudFile) {
    engine::Service<engine::Preferences>().SetString(cloudFile, cloudFile);
}

// Callers must test GameSessionData::Instance() first, as it is dereferenced here.
bool IsNewerThanLocalSave(const SavedGame& cloud) {
    return GameSessionData::Instance()->IsNewVersion(cloud.lastModified, Tags::SAVEFILE);
}

/// For the service's own screens, which know nothing of our marks for line breaks.
std::string Title(std::string_view key) {
    std::string title = Localized(key);
    std::erase(title, Tags::WORD_DELIMITER);
    return title;
}

}  // namespace

void Profile::InvokeSocialPlatformLogin() {
    RegisterWithSocialPlatform();
    // The Ref tests false once the profile is gone, so a late answer to the sign-in is dropped.
    SocialFacade::Authenticate([self = engine::Ref(this)](bool success) {
        if (self) self->ProcessAuthentication(success);
    });
}

void Profile::RegisterWithSocialPlatform() const {
    SocialFacade::Activate(MakeCatalogue());
}

engine::GamesCatalogue Profile::MakeCatalogue() const {
    engine::GamesCatalogue catalogue{.savedGames = true,
                                     .words = {
                                         .achievements = Title("service_achievements"),
                                         .progress = Title("service_progress"),
                                         .locked = Title("service_locked"),
                                         .unlocked = Title("service_unlocked"),
                                         .leaderboards = Title("service_leaderboards"),
                                         .noScore = Title("service_no_score"),
                                         .scoreRange = Title("service_score_range"),
                                         .previous = Title("service_previous"),
                                         .close = Title("service_close"),
                                         .next = Title("service_next"),
                                         .page = Title("service_page"),
                                         .unlockedNotice = Title("service_unlocked_notice"),
                                     }};
    // The badges that the records page draws, for the service's own list and its notice of an unlock.
    const std::shared_ptr<engine::SpriteSheet> badges = engine::Assets::Load<engine::SpriteSheet>(BADGE_ATLAS);
    for (const auto& [code, id] : Tags::Android_Achievements_Mapper) {
        // Not localized here, because Title does that. A code without an entry in _achievements
        // serves as its own title key and gets an empty icon name.
        const std::optional<AchievementData> data = GetAchievementData(code, false);
        catalogue.achievements.push_back(
            {std::string(id), Title(data ? data->name : code), {badges, data ? data->icon : std::string()}});
    }
    for (const auto& [board, id] : Tags::Android_Score_Mapper) {
        catalogue.leaderboards.push_back({std::string(id), Title(std::string(BOARD_TITLE_PREFIX).append(board))});
    }
    // The score of a challenge is its time or its number of days, and CompleteChallenge treats the
    // lower one as better, hence lowerIsBetter. A challenge without a score id gets no board.
    for (const EGameType type : {EGameType::CHALLENGE_SCAVENGE, EGameType::CHALLENGE_SURVIVAL}) {
        for (const auto& challenge : GameSetup::LoadGameSetup(type)) {
            if (challenge->ScoreId().empty()) continue;
            catalogue.leaderboards.push_back(
                {.id = challenge->ScoreId(), .title = Title(challenge->SetupName()), .lowerIsBetter = true});
        }
    }
    return catalogue;
}

void Profile::ProcessAuthentication(bool success) {
    if (!success) {
        Log::Message("Failed to authenticate");
        return;
    }
    Log::Message("Authenticated, checking achievements");
    SocialFacade::LoadAchievements(
        [self = engine::Ref(this)](const std::vector<engine::AchievementState>& achievements) {
            if (self) self->ProcessLoadedAchievements(achievements);
        });
    ReportBestScores();
    if (IsStored(Tags::STATISTICSFILE)) DownloadStatistics();
    if (IsStored(Tags::GAMESAVEFILE)) DownloadSaveGame();
}

// Merges both ways. What the service has as completed is written straight to the record, without
// UnlockAchievement, so no analytics event goes out for it. What is unlocked only in the profile
// is reported again, which makes up for unlocks made while signed out.
void Profile::ProcessLoadedAchievements(const std::vector<engine::AchievementState>& achievements) {
    if (achievements.empty()) {
        Log::Message("Error: no achievements found");
        return;
    }
    Log::Message("Got {} achievements", achievements.size());
    _socialAchievements = achievements;
    for (const engine::AchievementState& achievement : achievements) {
        if (achievement.id.empty()) continue;
        if (achievement.completed) {
            SetRecord(achievement.id, UNLOCKED_VAL);
        } else if (IsAchievementUnlocked(achievement.id)) {
            ReportProgress(achievement.id, COMPLETE_PERCENT);
        }
    }
}

// Does nothing while signed out and queues nothing. A full unlock is sent again by
// ProcessLoadedAchievements; partial progress waits for the next step that reports.
void Profile::ReportProgress(std::string_view achievement, double percent) const {
    if (!SocialFacade::IsAuthenticated()) return;
    SocialFacade::ReportProgress(achievement, percent, [](bool success) {
        Log::Message("Report achievement end with status: {}", engine::BoolText(success));
    });
}

void Profile::ReportBestScores() {
    // A best that was made while signed out reaches its board at the next sign-in; a board keeps the better score.
    for (const char* board : Tags::Leaderbords_List) {
        if (const int best = GetRecord<int>(board); best > 0) ReportScore(board, best);
    }
}

void Profile::ReportScore(std::string_view boardID, std::int64_t score) {
    if (!SocialFacade::IsAuthenticated()) return;
    SocialFacade::ReportScore(boardID, score, [](bool success) {
        Log::Message("Report score end with status: {}", engine::BoolText(success));
    });
}

// Gathers only what exists: listed records with a stored key, the ids in unlocekdUnlocks, and
// challenges with both a completion and a result above zero. The type of each value matters, since
// MergeRecord joins whole numbers by maximum or by flags, and floats by minimum.
Statistics Profile::GetLocalExistingRecords() const {
    Statistics records;
    for (const char* key : Tags::Records_List) {
        if (IsStored(key)) records.push_back({key, GetRecord<int>(key)});
    }
    for (const std::string& id : unlocekdUnlocks) records.push_back({id, GetRecord<int>(id)});
    for (const std::string& id : completedChalleges) {
        const std::string done = GetChallengeDoneRecordId(id);
        const std::string time = GetChallengeDoneTimeRecordId(id);
        const std::string date = GetChallengeDoneDateRecordId(id);
        if (GetRecord<int>(done) <= 0 || GetRecord<float>(time) <= 0) continue;
        records.push_back({done, GetRecord<int>(done)});
        records.push_back({time, GetRecord<float>(time)});
        records.push_back({date, GetRecord<int>(date)});
    }
    return records;
}

void Profile::SavesStatistics() {
    // The flag stays set while signed out, so the changes can go up with a later call.
    if (!_recordChange || !SocialFacade::IsAuthenticated()) return;
    // The blob is built now and copied into the callback, so a change made while the file is being
    // opened is not in this upload and needs the next one.
    const std::optional<std::string> blob = GetRecordDataToSave();
    if (!blob) {
        Log::Error("The statistics cannot be uploaded: an unlock or a challenge has the key of another record");
        return;
    }
    // Cleared now, so that a change made while the upload is under way is not forgotten. A failure sets it again.
    _recordChange = !SocialFacade::OpenSavedGame(
        [self = engine::Ref(this), blob](SavedGameStatus, const SavedGame& file) {
            if (self) self->UploadStatistics(file, *blob);
        },
        Tags::STATISTICSFILE);
}

// Failure can show in two places: SaveGame returns false, or the callback gets a status other than
// Success. Either sets _recordChange again, so that the next SavesStatistics tries once more.
void Profile::UploadStatistics(const SavedGame& file, const std::string& blob) {
    const bool requested =
        SocialFacade::SaveGame(file, blob, [self = engine::Ref(this)](SavedGameStatus status, const SavedGame&) {
            Log::Message("Save stats to google games end with status: {}", engine::EnumName(status));
            if (self && status != SavedGameStatus::Success) self->_recordChange = true;
        });
    if (!requested) _recordChange = true;
    SetMarker(Tags::STATISTICSFILE);
}

void Profile::DownloadStatistics() {
    const auto onRead = [self = engine::Ref(this)](SavedGameStatus status, const std::string& data) {
        if (self) self->OnLoadStatistics(status, data);
    };
    const auto onOpened = [onRead](SavedGameStatus status, const SavedGame& file) {
        if (status == SavedGameStatus::Success) return SocialFacade::LoadGameData(file, onRead);
        Log::Warning("Open file(statistics) from google games end with status: {}", engine::EnumName(status));
    };
    SocialFacade::OpenSavedGame(onOpened, Tags::STATISTICSFILE);
}

void Profile::OnLoadStatistics(SavedGameStatus status, std::string_view data) {
    if (status != SavedGameStatus::Success) {
        Log::Message("Download file(statistics) end with status: {}", engine::EnumName(status));
    } else if (std::optional<Statistics> records = GetRecordDataFromSave(data)) {
        Settings::Data()->StartRoutine(UpdateRecordsFromSave(std::move(*records)));
    } else {
        Log::Warning("The statistics in the cloud are damaged and have been ignored");
    }
}

// The records are taken by value, so that the coroutine keeps them between frames; a reference
// would dangle once OnLoadStatistics has returned. One record is merged per frame, so 50 records
// take 50 frames. Local records may change meanwhile, and MergeRecord reads the current value at
// each step.
engine::Routine Profile::UpdateRecordsFromSave(Statistics records) {
    // The routine belongs to the lasting options, which a profile of other options does not outlive.
    const engine::Ref self(this);
    for (const Statistic& record : records) {
        MergeRecord(record);
        co_await engine::NextFrame();
        // Tested after the wait and before any member is touched, as the profile may have gone in
        // the meantime.
        if (!self) co_return;
    }
    // Once the last record is in, the GameUnlock objects are brought in line with the merged
    // values.
    UnlockUnlocks();
}

// Counts take the larger value: 3 here and 5 in the cloud give 5. Float results take the smaller:
// 40 here and 32.5 in the cloud give 32.5, while a cloud zero does not replace a stored result.
// Flag records take the union. A key that is not stored here takes the cloud's value unchanged,
// even zero. When the local value already wins, nothing is written.
void Profile::MergeRecord(const Statistic& cloud) {
    const bool isNew = !IsStored(cloud.key);
    if (const auto* count = std::get_if<int>(&cloud.value)) {
        const int local = GetRecord<int>(cloud.key);
        const bool areFlags = std::ranges::find(FLAG_RECORDS, cloud.key) != std::end(FLAG_RECORDS);
        const int merged = areFlags ? UnionOfFlags(local, *count) : std::max(local, *count);
        if (isNew || merged != local) SetRecord(cloud.key, isNew ? *count : merged);
    }
    if (const auto* result = std::get_if<float>(&cloud.value)) {
        if (isNew || (*result != 0 && *result < GetRecord<float>(cloud.key))) SetRecord(cloud.key, *result);
    }
}

void Profile::OnSaveGame(const std::string& fileName) {
    if (!SocialFacade::IsAuthenticated()) return;
    // A missing file reads as empty and so leads to the deletion of the cloud copy. A file that
    // exists but cannot be read gives nullopt instead, and the cloud copy is left alone.
    const std::optional<std::string> bytes =
        engine::FileExists(fileName) ? engine::ReadFile(fileName, GameSessionData::MOST_SAVE_BYTES) : "";
    if (!bytes) return Log::Warning("Cannot read {} to upload it", fileName);
    if (bytes->empty()) return ForgetCloudSave();

    const auto onOpened = [bytes](SavedGameStatus status, const SavedGame& file) {
        // A newer save in the cloud, such as one from another device, is not overwritten.
        if (status != SavedGameStatus::Success || !GameSessionData::Instance() || IsNewerThanLocalSave(file)) return;
        SocialFacade::SaveGame(file, *bytes, [bytes](SavedGameStatus written, const SavedGame& copy) {
            Log::Message("Save file to google games end with status: {}", engine::EnumName(written));
            const auto session = GameSessionData::Instance();
            if (written == SavedGameStatus::Success && session) session->MatchCloudCopy(*bytes, copy.lastModified);
        });
        SetMarker(Tags::GAMESAVEFILE);
    };
    SocialFacade::OpenSavedGame(onOpened, Tags::GAMESAVEFILE);
}

// The file's contents are fetched only if it is newer than the local save; an older cloud copy is
// opened but not read.
void Profile::DownloadSaveGame() {
    const auto onRead = [self = engine::Ref(this)](SavedGameStatus status, const std::string& data) {
        if (self) self->OnLoadSaveGame(status, data);
    };
    const auto onOpened = [onRead](SavedGameStatus status, const SavedGame& file) {
        if (status != SavedGameStatus::Success) {
            Log::Warning("Open file(game save) from google games end with status:  {}", engine::EnumName(status));
        } else if (GameSessionData::Instance() && IsNewerThanLocalSave(file)) {
            SocialFacade::LoadGameData(file, onRead);
        }
    };
    SocialFacade::OpenSavedGame(onOpened, Tags::GAMESAVEFILE);
}

void Profile::OnLoadSaveGame(SavedGameStatus status, std::string_view data) {
    if (status != SavedGameStatus::Success) {
        Log::Message("Download file(game save) from google games end with status: {}", engine::EnumName(status));
    } else if (const auto session = GameSessionData::Instance()) {
        session->SaveGameFromGoogle(data);
    }
}

// The marker goes even while signed out; otherwise the next sign-in would try to download the save
// that was just given up.
void Profile::ForgetCloudSave() {
    if (SocialFacade::IsAuthenticated()) SocialFacade::DeleteSavedGame(Tags::GAMESAVEFILE);
    auto& preferences = engine::Service<engine::Preferences>();
    preferences.Delete(Tags::GAMESAVEFILE);
    preferences.Save();
}
