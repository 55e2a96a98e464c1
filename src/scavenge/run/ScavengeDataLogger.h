// Records a run when the player has switched data logging on: the set-up, where the items and the hatch are, and the
// player's track. At the end the record is written as one line to the data folder's Logs folder and posted to the
// telemetry server, whose copy replaces the local one. With logging off it removes itself and nothing is recorded.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/GameEnums.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// One sample: when, where and how it was turned.
struct SBaseDataLog {
    float Time = 0;
    engine::Vec3 Position{0};
    engine::Quat Rotation{1, 0, 0, 0};

    std::string GetString(char separator) const;
};

struct SObjectDataLog {
    std::string Id;
    SBaseDataLog BaseData;

    std::string GetString(char separator) const;
};

class ScavengeDataLogger : public engine::Component {
public:
    static constexpr char UPLOAD_PATH[] = "/dataupload.php";

    static void Describe(engine::TypeBuilder<ScavengeDataLogger>& type);

    void OnCreated() override;
    void OnFirstActivation() override { StartLog(); }

    void StartLog();
    /// The scene binds it to the moment that ends the log.
    void EndLog();
    void Save();
    /// The new file's path; throws when it cannot be written.
    std::filesystem::path SaveFile(const std::filesystem::path& folder) const;
    std::string GenerateLog() const;

    bool Terminate() const { return _terminate; }
    void SetTerminate(bool value) { _terminate = value; }
    const std::vector<SBaseDataLog>& PlayerDataLog() const { return _playerDataLog; }

    /// Stores the file in a folder of the telemetry server's FTP address, with the account given.
    engine::Routine SendToFtp(std::string folderName, std::filesystem::path file, std::string user, std::string pass);
    /// Mails the log through the game's mail account.
    void SendMessage() const;

private:
    void LogIdData();
    void LogSetupData();
    engine::Routine SamplePlayer(float interval);
    engine::Routine SendToWWW(std::filesystem::path path);

    float _playerMovementFrequency = 0.1f;
    bool _terminate = false;
    std::string _login;
    float _playtime = 0;
    EGameType _gameType = EGameType::NONE;
    int _runTime = 0;
    int _prepTime = 0;
    float _startTime = 0;
    std::optional<float> _endTime;
    engine::Vec3 _shelterPosition{0};
    std::vector<SBaseDataLog> _playerDataLog;
    std::vector<SObjectDataLog> _itemDataLog;
    std::vector<SObjectDataLog> _roomDataLog;
};
