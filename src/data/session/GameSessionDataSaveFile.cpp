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

std::filesystem::path InDataFolder(std::string_view filename) {
    return engine::Service<engine::DataFolder>().File(filename);
}

/// Why a save cannot be continued, found as a load would find it: it must be of this build's save version, and every
/// one of its messages readable. None when it can.
std::optional<std::string> SaveFault(std::string_view bytes) {
    if (bytes.empty()) return "it is empty";
    if (bytes.size() > GameSessionData::MOST_SAVE_BYTES) {
        return fmt::format("it holds {} bytes, far more than a save can need", bytes.size());
    }
    try {
        engine::NrbfReader file(bytes);
        const engine::NrbfValue version = file.Read();
        const int* number = std::get_if<int>(&version);
        if (!number) return "its version is not a whole number";
        if (*number != Settings::SaveVersion) {
            return fmt::format("it is of the save version {}, and this game reads {}", *number, Settings::SaveVersion);
        }
        while (!file.AtEnd()) file.Read();
    } catch (const engine::DataError& error) {
        return error.what();
    }
    return std::nullopt;
}

std::optional<std::string> ReadSave(const std::filesystem::path& path) {
    return engine::ReadFile(path, GameSessionData::MOST_SAVE_BYTES);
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
    on_save_game.Raise(_saveFilename.string());
    return true;
}

bool GameSessionData::Load(ISavedShelter* survivalControl, std::string_view filename) {
    if (!survivalControl || filename.empty()) return false;

    const std::filesystem::path path = InDataFolder(filename);
    try {
        LoadFile(*survivalControl, path);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Warning("The saved game {} is damaged and has been deleted: {}", path.string(), error.what());
        engine::RemoveFile(path);
        _toLoad = false;
        engine::Scene::Load(SceneNames::MAIN_MENU);
        return false;
    }
}

void GameSessionData::LoadFile(ISavedShelter& survivalControl, const std::filesystem::path& path) {
    const std::string bytes = ReadSave(path).value_or("");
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
    const std::filesystem::path path = InDataFolder(filename);
    if (!engine::FileExists(path)) return true;
    const std::optional<std::string> bytes = ReadSave(path);
    const std::optional<std::string> fault = bytes ? SaveFault(*bytes) : "it cannot be read";
    if (!fault) return true;

    engine::Log::Warning("The saved game {} cannot be continued{}: {}", path.string(),
                         deleteOnError ? " and has been deleted" : "", *fault);
    if (deleteOnError) engine::RemoveFile(_saveFilename);
    return false;
}

bool GameSessionData::CanBeLoaded() {
    return engine::FileExists(_saveFilename) && ValidateSaveFile(true, Tags::SAVEFILE);
}

bool GameSessionData::DeleteSavefile() {
    if (!engine::FileExists(_saveFilename)) return false;
    if (!engine::RemoveFile(_saveFilename)) engine::Log::Warning("Cannot delete {}", _saveFilename.string());
    on_save_deleted.Raise();
    return true;
}

bool GameSessionData::IsNewVersion(std::chrono::system_clock::time_point lastModified,
                                   std::string_view filename) const {
    const auto written = engine::LastWriteTime(InDataFolder(filename));
    return !written || *written < lastModified;
}

void GameSessionData::SaveGameFromGoogle(std::string_view data) {
    // No file and an empty copy are alike too: no game on either side.
    if (ReadSave(_saveFilename).value_or("") == data) return;
    if (const std::optional<std::string> fault = SaveFault(data)) {
        engine::Log::Warning("The saved game in the cloud cannot be continued, so {} is kept: {}",
                             _saveFilename.string(), *fault);
        return;
    }
    if (ReplaceSaveFile(data)) on_can_be_loaded.Raise(true);
}

void GameSessionData::MatchCloudCopy(std::string_view uploaded, std::chrono::system_clock::time_point copied) {
    if (ReadSave(_saveFilename) == uploaded) engine::SetLastWriteTime(_saveFilename, copied);
}
