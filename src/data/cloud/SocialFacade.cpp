/*
 * Passes each request to the games service through Guarded, which runs it at once inside a try
 * block and turns an exception into a report, a log line and false. Codes become service ids
 * before the guarded call, and ids become codes again in the callback of LoadAchievements. The
 * class keeps no state; results reach the caller through callbacks that run later, after the guard
 * has returned. A save has to be opened with OpenSavedGame first, as SaveGame refuses a handle
 * that is not open.
 */
#include "data/cloud/SocialFacade.h"

#include <algorithm>
#include <span>

#include "data/IErrorReporter.h"
#include "data/cloud/ServiceIds.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"

using engine::GamesService;

namespace {

/// Returns whether the request went through. What it throws is logged between `before` and `after`.
bool Guarded(const std::function<void(GamesService&)>& request, std::string_view before = {},
             std::string_view after = {}) {
    try {
        // The service is fetched inside the try block too, so a failure to get it is handled like
        // a failed request. The request runs before this function returns, which is why the
        // callers' lambdas may capture locals by reference.
        request(engine::Service<GamesService>());
        return true;
    } catch (const std::exception& error) {
        IErrorReporter::Report(error.what(), "SocialFacade");
        engine::Log::Message("{}{}{}", before, error.what(), after);
        return false;
    }
}

std::string ServiceIdOf(std::string_view code, std::span<const Tags::ServiceId> mapper, std::string_view kind) {
    const auto entry = std::ranges::find(mapper, code, &Tags::ServiceId::code);
    if (entry != mapper.end()) return std::string(entry->id);
    engine::Log::Message("No android {} mapper for: {}", kind, code);
    return std::string(code);
}

std::string AchievementCodeOf(std::string_view id) {
    const auto* entry = std::ranges::find(Tags::Android_Achievements_Mapper, id, &Tags::ServiceId::id);
    return entry == std::end(Tags::Android_Achievements_Mapper) ? std::string() : std::string(entry->code);
}

}  // namespace

void SocialFacade::Activate(engine::GamesCatalogue catalogue) {
    Guarded([&](GamesService& service) { service.Activate(std::move(catalogue)); });
}

void SocialFacade::Authenticate(Service::ResultCallback callback) {
    Guarded([&](GamesService& service) {
        // With no local user nothing happens either, and the callback is dropped unused.
        if (service.HasLocalUser() && !service.IsSignedIn()) service.SignIn(std::move(callback));
    });
}

bool SocialFacade::IsAuthenticated() {
    // Stays false when the service throws.
    bool signedIn = false;
    Guarded([&](GamesService& service) { signedIn = service.HasLocalUser() && service.IsSignedIn(); });
    return signedIn;
}

void SocialFacade::ReportProgress(std::string_view achievementID, double progress, Service::ResultCallback callback) {
    const std::string id = ServiceIdOf(achievementID, Tags::Android_Achievements_Mapper, "achievement");
    Guarded([&](GamesService& service) { service.ReportProgress(id, progress, std::move(callback)); }, "", ": " + id);
}

void SocialFacade::ReportScore(std::string_view boardID, std::int64_t score, Service::ResultCallback callback) {
    // Translated outside the guard because the log suffix needs it: an error "timeout" is logged
    // as "ReportScore: timeout: board.longest_survival".
    const std::string id = ServiceIdOf(boardID, Tags::Android_Score_Mapper, "score");
    Guarded([&](GamesService& service) { service.ReportScore(id, score, std::move(callback)); },
            "ReportScore: ", ": " + id);
}

void SocialFacade::LoadAchievements(Service::AchievementsCallback callback) {
    // Owns the callback, unlike the lambdas given to Guarded, because it runs after this method
    // has returned.
    const auto translate = [callback = std::move(callback)](std::vector<engine::AchievementState> achievements) {
        for (engine::AchievementState& achievement : achievements) achievement.id = AchievementCodeOf(achievement.id);
        if (callback) callback(std::move(achievements));
    };
    Guarded([&](GamesService& service) { service.LoadAchievements(translate); });
}

bool SocialFacade::OpenSavedGame(Service::SavedGameCallback callback, std::string_view filename) {
    return Guarded([&](GamesService& service) { service.OpenSavedGame(std::string(filename), std::move(callback)); });
}

bool SocialFacade::SaveGame(const engine::SavedGame& game, const std::string& savedData,
                            Service::SavedGameCallback callback) {
    // Refused before any request is made, so the callback never comes.
    if (!game.isOpen) {
        IErrorReporter::Report("SocialFacade.SaveSgame", "game is null");
        return false;
    }
    const engine::DateTime now = engine::Clock::LocalNow();
    // Month to second are padded to two digits: 9:05:02 is written as 09:05:02.
    const std::string description = fmt::format("Saved game at {}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month,
                                                now.day, now.hour, now.minute, now.second);
    return Guarded(
        [&](GamesService& service) { service.CommitSavedGame(game, description, savedData, std::move(callback)); });
}

void SocialFacade::LoadGameData(const engine::SavedGame& game, Service::BytesCallback callback) {
    Guarded([&](GamesService& service) { service.ReadSavedGame(game, std::move(callback)); });
}

void SocialFacade::DeleteSavedGame(std::string_view filename) {
    const auto onOpened = [](engine::SavedGameStatus status, const engine::SavedGame& game) {
        if (status != engine::SavedGameStatus::Success) return;
        // Needs a guard of its own: the one around OpenSavedGame has already returned when this
        // callback runs.
        Guarded([&](GamesService& service) { service.DeleteSavedGame(game); });
    };
    OpenSavedGame(onOpened, filename);
}
