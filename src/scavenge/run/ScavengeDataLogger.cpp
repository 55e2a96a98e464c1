/*
 * Records a run as one line of text: the setup, the items' places and the player's track. StartLog
 * takes the fixed data and starts a routine that samples the player at an interval; EndLog stops
 * it, fixes the end time and saves. The saved file is then posted to the telemetry server, if one
 * is set, and removed once it has been accepted. The sampler and EndLog share `_terminate` and
 * `_endTime`, and whichever finishes first sets the end time.
 */
#include "scavenge/run/ScavengeDataLogger.h"

#include <stdexcept>

#include <fmt/format.h>

#include "data/GlobalTools.h"
#include "data/items/Item.h"
#include "data/options/Settings.h"
#include "data/session/GameSessionData.h"
#include "engine/core/Clock.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/net/Mail.h"
#include "engine/net/NetworkSettings.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "scavenge/player/ScavengePlayer.h"
#include "scavenge/run/GameFlow.h"
#include "scavenge/run/Shelter.h"
#include "screens/report/ErrorReporter.h"

using namespace engine;

namespace {

// Room for the usual track without reallocation; a longer one simply grows.
constexpr int RESERVED_SAMPLES = 600;
/// A run's log takes some tens of kilobytes.
constexpr std::uintmax_t MOST_LOG_BYTES = 64 * MEBIBYTE;
constexpr char MAIL_SUBJECT[] = "[BKH][LOG]";

/// At most 7 significant digits, with a point.
std::string Number(float value) {
    // 12.345678 becomes "12.34568". From eight digits before the point on, the exponent form
    // appears: 12345678 becomes "1.234568e+07".
    return fmt::format("{:.7g}", value);
}

// The commas stay inside the brackets, so the semicolon can separate fields: "(1.0, 2.5, -3.0)".
std::string VectorText(Vec3 v) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

std::string RotationText(Quat q) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f}, {:.1f})", q.x, q.y, q.z, q.w);
}

// Stamped with the same game clock as the start and end times, so the three can be compared.
SBaseDataLog Sample(const Object& object) {
    const Transform& place = object.GetTransform();
    return {Clock::GameTime(), place.Position(), place.Rotation()};
}

}  // namespace

// With a semicolon, a sample at 12.5 seconds reads "12.5;(1.0, 0.0, 3.0);(0.0, 0.0, 0.0, 1.0)". No
// separator is put at the end; GenerateLog adds it.
std::string SBaseDataLog::GetString(char separator) const {
    return Number(Time) + separator + VectorText(Position) + separator + RotationText(Rotation);
}

std::string SObjectDataLog::GetString(char separator) const {
    return BaseData.GetString(separator) + separator + Id;
}

void ScavengeDataLogger::Describe(TypeBuilder<ScavengeDataLogger>& type) {
    type.Field("_playerMovementFrequency", &ScavengeDataLogger::_playerMovementFrequency)
        .Property("Terminate", &ScavengeDataLogger::Terminate, &ScavengeDataLogger::SetTerminate)
        .Method("EndLog", &ScavengeDataLogger::EndLog)
        .Method("Save", &ScavengeDataLogger::Save);
}

// Without settings, or with data logging turned off, the component removes itself.
void ScavengeDataLogger::OnCreated() {
    auto settings = Settings::Data();
    if (!settings || !settings->DataLogging()) Destroy();
}

void ScavengeDataLogger::StartLog() {
    // OnCreated may already have asked for this component's removal, and then nothing may be
    // gathered or started.
    if (IsDoomed()) return;
    LogIdData();
    LogSetupData();
    StartRoutine(SamplePlayer(_playerMovementFrequency));
}

void ScavengeDataLogger::LogIdData() {
    _login.clear();
    auto settings = Settings::Data();
    const float played = settings ? settings->PlayerProfile().GetRecord<float>("Playtime") : 0;
    // The play time stored in the profile plus the game clock's time so far.
    _playtime = played + Clock::GameTime();
}

// Needs an existing session, which is used without a test. It is called once at the start, so the
// items are logged where they lie before the player moves them.
void ScavengeDataLogger::LogSetupData() {
    const GameSessionData& session = *GameSessionData::Instance();
    _gameType = session.SetupOrBlank().GameType();
    _prepTime = session.GetCurrentDifficulty().PrepareTime();
    _runTime = session.GetCurrentDifficulty().ScavengeTime();
    _startTime = Clock::GameTime();

    // The houses are ready-made, so there are no room tiles to log.
    _roomDataLog.clear();
    _itemDataLog.clear();
    for (const Item* item : Scene::FindAll<Item>()) {
        if (!item->IsLive()) continue;
        _itemDataLog.push_back({item->SurvivalName(), Sample(item->GetObject())});
    }
    if (const Shelter* shelter = GlobalTools::GetShelter()) _shelterPosition = shelter->GetTransform().Position();
}

// Takes the first sample at once and then one per interval. The player is looked up a single time,
// and the reference tells later whether it is gone.
Routine ScavengeDataLogger::SamplePlayer(float interval) {
    _playerDataLog.reserve(RESERVED_SAMPLES);
    GameFlow* flow = GlobalTools::GetController<GameFlow>();
    Ref<Object> player;
    if (ScavengePlayer* found = flow ? flow->GetScavengePlayer() : nullptr) {
        player = &found->GetObject();
    }
    // Without a player the loop ends on its first pass, leaving an empty track and an end time.
    if (!player) _terminate = true;
    for (;;) {
        // A player that is gone ends the track, as the end of the log does.
        if (_terminate || !player) {
            // EndLog may have set the end time while this routine was waiting, and that earlier
            // value is kept.
            if (!_endTime) _endTime = Clock::GameTime();
            co_return;
        }
        _playerDataLog.push_back(Sample(*player));
        co_await Seconds(interval);
    }
}

// The end time is set before Save, which writes it into the log. The sampler notices `_terminate`
// only when its wait is over.
void ScavengeDataLogger::EndLog() {
    _terminate = true;
    _endTime = Clock::GameTime();
    Save();
}

// A folder that cannot be made or a file that cannot be written arrives here as an exception and
// goes to the error reporter, so a failed log does not disturb the run's ending.
void ScavengeDataLogger::Save() {
    try {
        const std::filesystem::path folder = Settings::DataFilepath();
        if (const std::error_code error = MakeFolder(folder))
            throw std::runtime_error("Cannot make " + folder.string() + ": " + error.message());
        const std::filesystem::path path = SaveFile(folder);
        if (!path.empty()) StartRoutine(SendToWWW(path));
    } catch (const std::exception& failure) {
        if (auto reporter = ErrorReporter::I()) reporter->SendRaport(failure.what(), Whereabouts(*this));
    }
}

std::filesystem::path ScavengeDataLogger::SaveFile(const std::filesystem::path& folder) const {
    const DateTime now = Clock::LocalNow();
    // Unpadded, two moments can give one name, so a log that is still waiting to be sent is never replaced: the next
    // one takes a counter.
    const std::string name =
        fmt::format("{}{}{}{}{}{}{}", now.year, now.month, now.day, now.hour, now.minute, now.second, _login);
    std::filesystem::path path = folder / (name + ".txt");
    // The names tried are the plain one, then "-2", "-3" and so on until one is free.
    for (int counter = 2; IsTaken(path); ++counter) path = folder / fmt::format("{}-{}.txt", name, counter);
    if (const std::error_code error = ReplaceFile(path, GenerateLog(), Durability::Cached)) {
        throw std::runtime_error("Cannot write " + path.string() + ": " + error.message());
    }
    return path;
}

// Writes the fields in a fixed order that a reader has to know. With no rooms and 12 items, the
// first of them sampled at 3.5, that part begins "0123.5;".
std::string ScavengeDataLogger::GenerateLog() const {
    const DateTime today = Clock::LocalNow();
    const GameFlow* flow = GlobalTools::GetController<GameFlow>();
    std::string log =
        fmt::format("{}{}{};{};{};{};{};{};{};", today.year, today.month, today.day, _login, Number(_playtime),
                    flow && flow->ForcedHouse() ? 1 : 0, EnumName(_gameType), _prepTime, _runTime);
    // A count runs straight into its first record, or into the next field when there is none.
    log += std::to_string(_roomDataLog.size());
    for (const SObjectDataLog& room : _roomDataLog) log += room.GetString(';') + ';';
    log += std::to_string(_itemDataLog.size());
    for (const SObjectDataLog& item : _itemDataLog) log += item.GetString(';') + ';';
    log += VectorText(_shelterPosition) + ';' + Number(_startTime) + ';';
    log += std::to_string(_playerDataLog.size());
    // Samples end in a semicolon of their own; an empty track needs this one to keep its count
    // apart from the end time.
    if (_playerDataLog.empty()) log += ';';
    for (const SBaseDataLog& sample : _playerDataLog) log += sample.GetString(';') + ';';
    // A log made before the end of the run carries the present time instead.
    log += Number(_endTime.value_or(Clock::GameTime()));
    return log;
}

// Takes the path by value, because it outlives the local variable in Save.
Routine ScavengeDataLogger::SendToWWW(std::filesystem::path path) {
    const std::string& server = Service<NetworkSettings>().telemetryServer;
    // Without a server the file stays where it is.
    if (server.empty()) co_return;
    std::optional<std::string> bytes = ReadFile(path, MOST_LOG_BYTES);
    if (!bytes) co_return;

    WebForm form;
    form.AddField("action", "log upload");
    form.AddField("file", "file");
    form.AddFile("file", std::move(*bytes), path.filename().string(), "text/plain");
    WebRequest request = WebRequest::Post(server + UPLOAD_PATH, form);
    while (!request.Poll()) co_await NextFrame();
    if (request.Succeeded()) {
        // Removed only after the server has taken it; after a failure the file stays on the disk.
        RemoveFile(path);
    } else {
        Log::Message("The run's log was not taken: {}", request.Error());
    }
}

// Unlike SendToWWW, it leaves the file in place after a success and sends its failures to the
// error reporter.
Routine ScavengeDataLogger::SendToFtp(std::string folderName, std::filesystem::path file, std::string user,
                                      std::string pass) {
    const std::string& server = Service<NetworkSettings>().telemetryFtpServer;
    if (server.empty()) co_return;
    std::optional<std::string> bytes = ReadFile(file, MOST_LOG_BYTES);
    if (!bytes) {
        if (auto reporter = ErrorReporter::I())
            reporter->SendRaport("Cannot read " + file.string(), Whereabouts(*this));
        co_return;
    }
    WebRequest request = WebRequest::Upload(server, folderName, file.filename().string(), std::move(*bytes),
                                            Account{std::move(user), std::move(pass)});
    while (!request.Poll()) co_await NextFrame();
    if (!request.Succeeded()) {
        if (auto reporter = ErrorReporter::I()) reporter->SendRaport(request.Error(), Whereabouts(*this));
    }
}

// Mails a freshly generated log, not the saved file, so it does not depend on Save.
void ScavengeDataLogger::SendMessage() const {
    // The mail settings come from the environment; without them nothing is sent.
    const MailResult result = SendMail(MAIL_SUBJECT, GenerateLog());
    if (!result.sent) Log::Message("The run's log was not mailed");
}
