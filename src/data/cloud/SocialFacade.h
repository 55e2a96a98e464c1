// The game's one way to the games service. It turns the game's codes into the service's ids and back, and lets no
// failure of the service through: a call that throws is reported and logged, and has no effect.
// Callbacks come in a later frame, in any order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/GamesService.h"

class SocialFacade {
public:
    using Service = engine::GamesService;

    static void Activate(engine::GamesCatalogue catalogue);
    /// Does nothing, and does not call back, when the player is signed in already.
    static void Authenticate(Service::ResultCallback callback);
    static bool IsAuthenticated();

    /// 100 per cent unlocks. A code that the service has no id for is passed on as it is.
    static void ReportProgress(std::string_view achievementID, double progress, Service::ResultCallback callback);
    static void ReportScore(std::string_view boardID, std::int64_t score, Service::ResultCallback callback);
    /// Each id comes back as the game's code, or empty when the game has none for it.
    static void LoadAchievements(Service::AchievementsCallback callback);

    /// These two return whether the request was made; the callback comes only then.
    static bool OpenSavedGame(Service::SavedGameCallback callback, std::string_view filename);
    static bool SaveGame(const engine::SavedGame& game, const std::string& savedData,
                         Service::SavedGameCallback callback);
    static void LoadGameData(const engine::SavedGame& game, Service::BytesCallback callback);
    static void DeleteSavedGame(std::string_view filename);
};
