// The online games service, as Service<GamesService>(): sign-in, achievements, leaderboards and saved games.
// On the desktop its servers are the CloudFolder. The operations are virtual so that another back end can be provided.
//
// No callback runs inside the call that asked for it: answers wait until a live GamesDispatcher delivers them, and may
// outlive whoever asked. A callback may be empty. Every operation but SignIn fails while nobody is signed in.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/services/ServicePicture.h"
#include "engine/services/ServiceWords.h"

namespace engine {

/// What the maker has registered with the service. Titles and words are for the service's own screens, in the
/// player's language.
struct GamesCatalogue {
    struct Achievement {
        std::string id;
        std::string title;
        ServicePicture badge;
    };

    struct Leaderboard {
        std::string id;
        std::string title;
        bool lowerIsBetter = false;
    };

    bool savedGames = false;
    std::vector<Achievement> achievements;
    std::vector<Leaderboard> leaderboards;
    ServiceWords words;
};

struct AchievementState {
    std::string id;
    bool completed = false;
    double percent = 0;
};

enum class SavedGameStatus { Success, NotSignedIn, NotEnabled, NotOpen, StorageError };

inline EnumNames NamesOf(SavedGameStatus) {
    return {"Success", "NotSignedIn", "NotEnabled", "NotOpen", "StorageError"};
}

/// A cloud file. Only an open one can be read, committed or deleted; a failed open gives one that is not.
struct SavedGame {
    std::string name;
    bool isOpen = false;
    /// When it was last committed, by Clock::Now(); the oldest possible time when it never was.
    std::chrono::system_clock::time_point lastModified = std::chrono::system_clock::time_point::min();
    std::string description;
};

class GamesService {
public:
    using ResultCallback = std::function<void(bool succeeded)>;
    using AchievementsCallback = std::function<void(std::vector<AchievementState>)>;
    using SavedGameCallback = std::function<void(SavedGameStatus, SavedGame)>;
    using BytesCallback = std::function<void(SavedGameStatus, std::string bytes)>;

    virtual ~GamesService() = default;

    /// Configures and starts the service. Doing it again keeps the sign-in.
    virtual void Activate(GamesCatalogue catalogue);

    /// There is one from the first Activate on.
    virtual bool HasLocalUser() const { return _active; }
    virtual bool IsSignedIn() const { return _signedIn; }
    /// The player counts as signed in from the moment that the answer is delivered.
    virtual void SignIn(ResultCallback done);

    /// 100 per cent unlocks, and the service says so over the game. Progress never goes back.
    virtual void ReportProgress(const std::string& achievementId, double percent, ResultCallback done);
    /// A board need not be in the catalogue.
    virtual void ReportScore(const std::string& boardId, std::int64_t score, ResultCallback done);
    /// All of the catalogue's, locked or not; none on failure.
    virtual void LoadAchievements(AchievementsCallback done);

    /// A file that does not exist opens as empty.
    virtual void OpenSavedGame(const std::string& name, SavedGameCallback done);
    virtual void ReadSavedGame(const SavedGame& game, BytesCallback done);
    virtual void CommitSavedGame(const SavedGame& game, const std::string& description, const std::string& bytes,
                                 SavedGameCallback done);
    virtual void DeleteSavedGame(const SavedGame& game);

    /// The service's own screens, over the game until the player closes them.
    virtual void ShowAchievements();
    virtual void ShowLeaderboards();

    /// Runs the callbacks that are waiting. Those that they ask for wait for the next time.
    void DeliverAnswers();

protected:
    template <class Callback, class... Results>
    void Answer(Callback done, Results... results) {
        if (done) _answers.push_back([done = std::move(done), results...] { done(results...); });
    }

private:
    SavedGameStatus CheckAccess(const SavedGame& game) const;
    void AnnounceUnlock(const std::string& achievementId) const;

    GamesCatalogue _catalogue;
    bool _active = false;
    bool _signedIn = false;
    std::vector<std::function<void()>> _answers;
};

}  // namespace engine
