#include "data/session/GameSessionData.h"

#include "data/SceneNames.h"
#include "data/options/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Nrbf.h"
#include "engine/text/Format.h"

namespace {

namespace fs = std::filesystem;

fs::path InDataFolder(std::string_view filename) {
    return engine::Service<engine::DataFolder>().File(filename);
}

/// Why a save cannot be continued. A save of a newer game, or one that cannot be read now, may be continued later, by
/// another version of the game or once it can be read, so it is set aside, never deleted.
struct SaveProblem {
    std::string why;
    bool forLater = false;
};

/// Why a save cannot be continued, found as a load would find it: it must be of this build's save version, and every
/// one of its messages readable. None when it can.
std::optional<SaveProblem> SaveFault(std::string_view bytes) {
    if (bytes.empty()) return SaveProblem{"it is empty"};
    if (bytes.size() > GameSessionData::MOST_SAVE_BYTES) {
        return SaveProblem{fmt::format("it holds {} bytes, far more than a save can need", bytes.size())};
    }
    try {
        engine::NrbfReader file(bytes);
        const engine::NrbfValue version = file.Read();
        const int* number = std::get_if<int>(&version);
        if (!number) return SaveProblem{"its version is not a whole number"};
        if (*number != Settings::SaveVersion) {
            return SaveProblem{
                fmt::format("it is of the save version {}, and this game reads {}", *number, Settings::SaveVersion),
                *number > Settings::SaveVersion};
        }
        while (!file.AtEnd()) file.Read();
    } catch (const engine::DataError& error) {
        return SaveProblem{error.what()};
    }
    return std::nullopt;
}

/// Why the file at `path`, which is there, could not be read.
SaveProblem Unreadable(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > GameSessionData::MOST_SAVE_BYTES) {
        return {fmt::format("it holds {} bytes, far more than a save can need", size)};
    }
    return {"it cannot be read", true};
}

std::optional<std::string> ReadSave(const fs::path& path) {
    return engine::ReadFile(path, GameSessionData::MOST_SAVE_BYTES);
}

/// Why the save at `path` cannot be continued, as far as can be told without playing it; none when it may be.
std::optional<SaveProblem> FileFault(const fs::path& path) {
    const std::optional<std::string> bytes = ReadSave(path);
    return bytes ? SaveFault(*bytes) : Unreadable(path);
}

/// Deletes a save that cannot be continued, or sets it aside when it may be one day, and logs which. `found` is what
/// was found of it, such as "cannot be continued".
void GiveUp(const fs::path& path, const SaveProblem& problem, std::string_view found) {
    if (!problem.forLater) {
        engine::RemoveFile(path);
        engine::Log::Warning("The saved game {} {} and has been deleted: {}", path.string(), found, problem.why);
        return;
    }
    const engine::SetAsideResult aside = engine::SetAside(path, "kept");
    engine::Log::Warning("The saved game {} cannot be continued now, {}: {}", path.string(),
                         aside.error ? "nor set aside (" + aside.error.message() + "), and is left where it is"
                                     : "and is kept as " + aside.path.string(),
                         problem.why);
}

}  // namespace

bool GameSessionData::Save(const ISavedShelter* survivalControl) {
    if (!survivalControl || _saveFilename.empty()) return false;

    engine::NrbfWriter file;
    try {
        file.WriteInt(Settings::SaveVersion);
        SetupOrBlank().SaveGame(file);
        SaveOwnValues(file);
        survivalControl->SaveGame(file);
        file.WriteFloat(_scavengeFinishedTime);
        _conclusionData.SaveGame(file);
    } catch (const std::exception& error) {
        engine::Log::Error("The game cannot be saved: {}", error.what());
        return false;
    }
    if (!ReplaceSaveFile(file.Bytes())) return false;
    // The game saved now is the one to carry on, not one from the cloud that waited for it.
    engine::RemoveFile(InDataFolder(CLOUD_COPY_FILE));
    on_save_game.Raise(_saveFilename.string());
    return true;
}

bool GameSessionData::Load(ISavedShelter* survivalControl, std::string_view filename) {
    if (!survivalControl || filename.empty()) return false;

    const fs::path path = InDataFolder(filename);
    const fs::path cloud = InDataFolder(CLOUD_COPY_FILE);
    const bool fromCloud = filename == Tags::SAVEFILE && engine::FileExists(cloud);
    const fs::path& from = fromCloud ? cloud : path;
    const bool there = engine::FileExists(from);
    const std::optional<std::string> bytes = there ? ReadSave(from) : std::nullopt;
    std::optional<SaveProblem> problem = bytes   ? SaveFault(*bytes)
                                         : there ? Unreadable(from)
                                                 : SaveProblem{"there is none"};
    if (!problem) {
        try {
            LoadBytes(*survivalControl, *bytes);
        } catch (const std::exception& error) {
            problem = SaveProblem{error.what()};
        }
    }
    if (!problem) {
        // A copy from the cloud takes the save's place once it has been continued as a game, and not before.
        if (fromCloud && ReplaceSaveFile(*bytes)) engine::RemoveFile(cloud);
        return true;
    }

    if (fromCloud) {
        engine::RemoveFile(cloud);
        engine::Log::Warning("The saved game from the cloud cannot be continued, so {} is kept: {}", path.string(),
                             problem->why);
        // The game here is the one to carry on, and its next morning goes up in place of the copy.
        if (engine::FileExists(path)) engine::SetLastWriteTime(path, engine::Clock::Now());
        if (engine::FileExists(path) && ValidateSaveFile(true, filename)) {
            engine::Scene::Load(engine::Scene::Name());
            return false;
        }
    } else {
        GiveUp(path, *problem, "is damaged");
    }
    _toLoad = false;
    engine::Scene::Load(SceneNames::MAIN_MENU);
    return false;
}

void GameSessionData::LoadBytes(ISavedShelter& survivalControl, std::string_view bytes) {
    engine::NrbfReader file(bytes);
    if (file.ReadInt() != Settings::SaveVersion) throw engine::DataError("it is of another version");

    // Never the authored record: that is shared with the menu, and its presets would stock the shelter a second time.
    _setup = std::make_shared<GameSetup>();
    _setup->LoadGame(file);
    _setup->RestoreIds();

    LoadOwnValues(file);
    survivalControl.PrepareToLoad();
    survivalControl.LoadGame(file);
    _scavengeFinishedTime = file.ReadFloat();
    _conclusionData.LoadGame(file);
}

void GameSessionData::SaveOwnValues(engine::NrbfWriter& file) const {
    file.WriteInt(static_cast<int>(_difficulty));
    file.WriteBool(_gotToBunker);
    file.WriteBool(_alive);
    file.WriteInt(_daysSurvived);
    for (auto* list :
         {&_collectedItems, &_remainingItems, &_reportedItems, &_damagedItems, &_shelterStock, &_suitcaseStock}) {
        SaveStrings(file, *list);
    }
    file.WriteInt(_shelterStockFood);
    file.WriteInt(_shelterStockWater);
    for (auto* name : {&_surname, &_majorCharName, &_minorChar1Name, &_minorChar2Name, &_minorChar3Name}) {
        file.WriteString(*name);
    }
    file.WriteString(_customEventsPath);
}

void GameSessionData::LoadOwnValues(engine::NrbfReader& file) {
    _difficulty = static_cast<EGameDifficulty>(file.ReadInt());
    _gotToBunker = file.ReadBool();
    _alive = file.ReadBool();
    _daysSurvived = file.ReadInt();
    for (auto* list :
         {&_collectedItems, &_remainingItems, &_reportedItems, &_damagedItems, &_shelterStock, &_suitcaseStock}) {
        *list = LoadStrings(file);
    }
    _shelterStockFood = file.ReadInt();
    _shelterStockWater = file.ReadInt();
    for (auto* name : {&_surname, &_majorCharName, &_minorChar1Name, &_minorChar2Name, &_minorChar3Name}) {
        *name = file.ReadString();
    }
    _customEventsPath = file.ReadString();
}

bool GameSessionData::ReplaceSaveFile(std::string_view bytes) const {
    if (const std::error_code error = engine::ReplaceFile(_saveFilename, bytes)) {
        engine::Log::Warning("Cannot save the game to {}: {}", _saveFilename.string(), error.message());
        engine::DataFolder::NoteWriteFailure(error);
        return false;
    }
    // Its age is compared with the cloud copy's, so both must be told by the same clock.
    engine::SetLastWriteTime(_saveFilename, engine::Clock::Now());
    return true;
}

bool GameSessionData::ValidateSaveFile(bool deleteOnError, std::string_view filename) {
    if (filename.empty()) return true;
    const fs::path path = InDataFolder(filename);
    if (!engine::FileExists(path)) return true;
    const std::optional<SaveProblem> problem = FileFault(path);
    if (!problem) return true;

    if (deleteOnError) {
        GiveUp(path, *problem, "cannot be continued");
    } else {
        engine::Log::Warning("The saved game {} cannot be continued: {}", path.string(), problem->why);
    }
    return false;
}

bool GameSessionData::CanBeLoaded() {
    // Both are looked at, so that neither waits with a fault.
    const bool copy = engine::FileExists(InDataFolder(CLOUD_COPY_FILE)) && ValidateSaveFile(true, CLOUD_COPY_FILE);
    const bool own = engine::FileExists(_saveFilename) && ValidateSaveFile(true, Tags::SAVEFILE);
    return copy || own;
}

bool GameSessionData::DeleteSavefile() {
    const bool copy = engine::FileExists(InDataFolder(CLOUD_COPY_FILE));
    if (copy) engine::RemoveFile(InDataFolder(CLOUD_COPY_FILE));
    if (!engine::FileExists(_saveFilename)) return copy;
    if (!engine::RemoveFile(_saveFilename)) engine::Log::Warning("Cannot delete {}", _saveFilename.string());
    on_save_deleted.Raise();
    return true;
}

bool GameSessionData::IsNewVersion(std::chrono::system_clock::time_point lastModified,
                                   std::string_view filename) const {
    const auto written = engine::LastWriteTime(InDataFolder(filename));
    if (!written) return true;
    // A copy stamped by a clock that runs ahead of this one is no newer than a save made now: the game played here is
    // kept, and goes up with its next save.
    return lastModified <= engine::Clock::Now() && *written < lastModified;
}

void GameSessionData::SaveGameFromGoogle(std::string_view data) {
    const fs::path cloud = InDataFolder(CLOUD_COPY_FILE);
    // No file and an empty copy are alike too: no game on either side.
    if (ReadSave(_saveFilename).value_or("") == data) return;
    if (engine::FileExists(cloud) && ReadSave(cloud) == data) return;
    if (const std::optional<SaveProblem> fault = SaveFault(data)) {
        engine::Log::Warning("The saved game in the cloud cannot be continued, so {} is kept: {}",
                             _saveFilename.string(), fault->why);
        return;
    }
    // It waits beside the save, which it replaces only once it has been continued: a copy that does not load as a
    // game must never take the place of one that does.
    if (const std::error_code error = engine::ReplaceFile(cloud, data)) {
        engine::Log::Warning("Cannot keep the saved game from the cloud in {}: {}", cloud.string(), error.message());
        return;
    }
    on_can_be_loaded.Raise(true);
}

void GameSessionData::MatchCloudCopy(std::string_view uploaded, std::chrono::system_clock::time_point copied) {
    if (ReadSave(_saveFilename) == uploaded) engine::SetLastWriteTime(_saveFilename, copied);
}
