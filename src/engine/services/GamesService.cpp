/*
 * Keeps achievements, scores and saved games as files in the cloud folder, and queues the outcome
 * of each request for later delivery. Most operations do their file work at once and hand the
 * result to Answer; a sign-in does its work in the queue as well. Activate has to come before a
 * sign-in is delivered for that to succeed, and the signed-in flag then gates the other
 * operations. DeliverAnswers empties the queue and runs what was in it.
 */
#include "engine/services/GamesService.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/services/CloudFolder.h"
#include "engine/services/ServiceScreen.h"
#include "engine/storage/Files.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

// The sections of the cloud folder, and what an entry of each holds.
constexpr std::string_view ACHIEVEMENTS = "achievements";  // its per cent
constexpr std::string_view SCORES = "scores";              // a board's lowest and highest score
constexpr std::string_view SAVES = "saves";                // a line with the time, one with the description, the bytes

constexpr double UNLOCKED_PERCENT = 100;

// An achievement's or a board's entry holds a number or two; a saved game's is far below this.
constexpr std::uintmax_t MOST_RECORD_BYTES = MEBIBYTE;
constexpr std::uintmax_t MOST_SAVED_GAME_BYTES = 64 * MEBIBYTE;

std::filesystem::path CloudFile(std::string_view section, std::string_view name) {
    return Service<CloudFolder>().File(section, name);
}

// A missing or unreadable record is read as empty text, from which no number can be extracted, so
// it counts as 0 per cent.
double ReadProgress(const std::string& achievementId) {
    double percent = 0;
    std::istringstream(ReadFile(CloudFile(ACHIEVEMENTS, achievementId), MOST_RECORD_BYTES).value_or("")) >> percent;
    return percent;
}

struct ScoreRange {
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
};

// Both numbers must be there, or the board counts as having no score.
std::optional<ScoreRange> ReadScores(const std::string& boardId) {
    ScoreRange range;
    std::istringstream text(ReadFile(CloudFile(SCORES, boardId), MOST_RECORD_BYTES).value_or(""));
    if (text >> range.lowest >> range.highest) return range;
    return std::nullopt;
}

struct StoredGame {
    SavedGame game;
    std::string bytes;
};

/// None when the file is there but cannot be read: that must not pass for an empty one.
std::optional<StoredGame> ReadStoredGame(const std::string& name) {
    StoredGame stored{.game = {.name = name, .isOpen = true}};
    const std::filesystem::path file = CloudFile(SAVES, name);
    std::error_code error;
    // When the check itself fails, the file may well exist, so the code goes on to read it instead
    // of reporting an empty game.
    if (!std::filesystem::exists(file, error) && !error) return stored;

    const std::optional<std::string> bytes = ReadFile(file, MOST_SAVED_GAME_BYTES);
    if (!bytes) return std::nullopt;
    std::istringstream content(*bytes);
    std::int64_t nanoseconds = 0;
    content >> nanoseconds;
    // ignore() skips the line break after the number; without it getline would stop there and give
    // an empty description.
    std::getline(content.ignore(), stored.game.description);
    // A number that did not parse, or a description that ran into the end of the file without a
    // line break, leaves the stream not good. A game of zero bytes still passes, because the line
    // break after its description is there.
    if (!content.good()) return std::nullopt;
    stored.game.lastModified = Clock::TimePoint(std::chrono::nanoseconds(nanoseconds));
    // Stream buffer iterators copy the rest as it stands, white space and line breaks included.
    stored.bytes.assign(std::istreambuf_iterator<char>(content), {});
    return stored;
}

// Writes the layout that ReadStoredGame takes apart. The description must hold no line break, or
// its tail would be read back as part of the bytes; CommitSavedGame sees to that.
bool WriteStoredGame(const SavedGame& game, const std::string& bytes) {
    const std::chrono::nanoseconds time = game.lastModified.time_since_epoch();
    return !ReplaceFile(CloudFile(SAVES, game.name), fmt::format("{}\n{}\n{}", time.count(), game.description, bytes));
}

}  // namespace

void GamesService::Activate(GamesCatalogue catalogue) {
    _catalogue = std::move(catalogue);
    _active = true;
}

void GamesService::SignIn(ResultCallback done) {
    // Queued directly and not through Answer, which drops requests with an empty callback: the
    // sign-in must take effect even if nobody listens. The activation is looked at on delivery, so
    // an Activate between the call and the delivery still counts.
    _answers.push_back([this, done = std::move(done)] {
        _signedIn = _active && !MakeFolder(Service<CloudFolder>().Path());
        if (done) done(_signedIn);
    });
}

void GamesService::ReportProgress(const std::string& achievementId, double percent, ResultCallback done) {
    if (!_signedIn) return Answer(done, false);
    const double reached = std::min(percent, UNLOCKED_PERCENT);
    // Written as a negation so that a percentage that is not a number also ends here. With 40
    // stored, a report of 30 or 40 succeeds without a write, and a second report of 100 does not
    // announce the unlock again.
    if (!(reached > ReadProgress(achievementId))) return Answer(done, true);
    // Reports can come in the middle of the run, where waiting for the disk would show.
    const std::error_code error =
        ReplaceFile(CloudFile(ACHIEVEMENTS, achievementId), fmt::format("{}\n", reached), Durability::Cached);
    // The comparison is exact because std::min returns the constant itself for anything above it:
    // a report of 250 is stored and compared as 100.
    if (!error && reached == UNLOCKED_PERCENT) AnnounceUnlock(achievementId);
    Answer(done, !error);
}

// Progress is stored for ids that the catalogue lacks too, but without a title and a badge there
// is nothing to announce.
void GamesService::AnnounceUnlock(const std::string& achievementId) const {
    const auto registered = std::ranges::find(_catalogue.achievements, achievementId, &GamesCatalogue::Achievement::id);
    if (registered == _catalogue.achievements.end()) return;
    Service<ServiceScreen>().Announce(_catalogue.words.unlockedNotice, registered->title, registered->badge);
}

void GamesService::ReportScore(const std::string& boardId, std::int64_t score, ResultCallback done) {
    if (!_signedIn) return Answer(done, false);
    // Both ends are kept, since which of them is the best is decided when the boards are shown.
    // With "120 900" stored, a score of 50 gives "50 900"; the first score on a board becomes both
    // ends.
    const ScoreRange range = ReadScores(boardId).value_or(ScoreRange{score, score});
    const std::string text = fmt::format("{} {}\n", std::min(range.lowest, score), std::max(range.highest, score));
    Answer(done, !ReplaceFile(CloudFile(SCORES, boardId), text));
}

void GamesService::LoadAchievements(AchievementsCallback done) {
    std::vector<AchievementState> states;
    if (!_signedIn) return Answer(done, states);
    for (const GamesCatalogue::Achievement& achievement : _catalogue.achievements) {
        const double percent = ReadProgress(achievement.id);
        states.push_back({achievement.id, percent >= UNLOCKED_PERCENT, percent});
    }
    Answer(done, states);
}

// The first obstacle is the one reported: a player who is not signed in gets NotSignedIn even if
// saved games are off or the file is not open.
SavedGameStatus GamesService::CheckAccess(const SavedGame& game) const {
    if (!_signedIn) return SavedGameStatus::NotSignedIn;
    if (!_catalogue.savedGames) return SavedGameStatus::NotEnabled;
    return game.isOpen ? SavedGameStatus::Success : SavedGameStatus::NotOpen;
}

void GamesService::OpenSavedGame(const std::string& name, SavedGameCallback done) {
    // Nothing is open yet, so the game is passed as open to leave just the sign-in and the
    // catalogue to be checked. The games given back on failure have isOpen at its default, false.
    const SavedGameStatus access = CheckAccess({.name = name, .isOpen = true});
    if (access != SavedGameStatus::Success) return Answer(done, access, SavedGame{.name = name});
    const std::optional<StoredGame> stored = ReadStoredGame(name);
    if (!stored) return Answer(done, SavedGameStatus::StorageError, SavedGame{.name = name});
    Answer(done, SavedGameStatus::Success, stored->game);
}

void GamesService::ReadSavedGame(const SavedGame& game, BytesCallback done) {
    const SavedGameStatus access = CheckAccess(game);
    if (access != SavedGameStatus::Success) return Answer(done, access, std::string());
    const std::optional<StoredGame> stored = ReadStoredGame(game.name);
    if (!stored) return Answer(done, SavedGameStatus::StorageError, std::string());
    Answer(done, SavedGameStatus::Success, stored->bytes);
}

void GamesService::CommitSavedGame(const SavedGame& game, const std::string& description, const std::string& bytes,
                                   SavedGameCallback done) {
    const SavedGameStatus access = CheckAccess(game);
    if (access != SavedGameStatus::Success) return Answer(done, access, game);
    // The caller's copy is left alone; the new time and description reach it through the callback.
    // On failure the callback gets the game as it was passed in.
    SavedGame committed{.name = game.name, .isOpen = true, .lastModified = Clock::Now(), .description = description};
    // The description takes up a single line of the stored file.
    std::ranges::replace(committed.description, '\n', ' ');
    if (!WriteStoredGame(committed, bytes)) return Answer(done, SavedGameStatus::StorageError, game);
    Answer(done, SavedGameStatus::Success, committed);
}

void GamesService::DeleteSavedGame(const SavedGame& game) {
    // There is no callback, so a refused access shows up in the same warning as a failed removal.
    if (CheckAccess(game) == SavedGameStatus::Success && RemoveFile(CloudFile(SAVES, game.name))) return;
    Log::Warning("The cloud file {} could not be deleted.", game.name);
}

void GamesService::ShowAchievements() {
    if (!_signedIn) return;
    const ServiceWords& words = _catalogue.words;
    std::vector<ServiceScreen::Row> rows;
    int unlocked = 0;
    for (const GamesCatalogue::Achievement& achievement : _catalogue.achievements) {
        // The cast cuts off the fraction, so 99.9 shows as 99 and not as unlocked, and 0.5 becomes
        // 0 and shows as locked.
        const int percent = static_cast<int>(std::clamp(ReadProgress(achievement.id), 0.0, UNLOCKED_PERCENT));
        const bool completed = percent == UNLOCKED_PERCENT;
        unlocked += completed;
        const std::string progress = percent > 0 ? Format(words.progress, percent) : words.locked;
        rows.push_back({achievement.title, completed ? words.unlocked : progress, completed, achievement.badge});
    }
    // The title needs the number of rows, so it is made before they are moved away.
    const std::string title = Format(words.achievements, unlocked, rows.size());
    Service<ServiceScreen>().Show(title, std::move(rows), words);
}

void GamesService::ShowLeaderboards() {
    if (!_signedIn) return;
    const ServiceWords& words = _catalogue.words;
    std::vector<ServiceScreen::Row> rows;
    // Starts as every board with a stored entry. The loop takes out those in the catalogue, which
    // leaves the unregistered ones to be listed by their ids.
    std::vector<std::string> otherBoards = Service<CloudFolder>().List(SCORES);
    for (const GamesCatalogue::Leaderboard& board : _catalogue.leaderboards) {
        std::erase(otherBoards, board.id);
        const std::optional<ScoreRange> range = ReadScores(board.id);
        const std::string best =
            range ? std::to_string(board.lowerIsBetter ? range->lowest : range->highest) : words.noScore;
        rows.push_back({board.title, best, range.has_value()});
    }
    // Nobody has said which way these count.
    for (const std::string& id : otherBoards) {
        const std::optional<ScoreRange> range = ReadScores(id);
        // An unregistered board shows both its lowest and its highest score.
        if (range) rows.push_back({id, Format(words.scoreRange, range->lowest, range->highest), true});
    }
    Service<ServiceScreen>().Show(words.leaderboards, std::move(rows), words);
}

void GamesService::DeliverAnswers() {
    // The queue is swapped for an empty one first. Callbacks may ask for more, which appends to
    // _answers; looping over that directly would invalidate the iteration and could keep the frame
    // from ending.
    for (const std::function<void()>& answer : std::exchange(_answers, {})) {
        try {
            answer();
        } catch (const std::exception& error) {
            // A callback that throws must not take the remaining answers with it.
            Log::Error("A callback of the games service failed: {}", error.what());
        }
    }
}

}  // namespace engine
