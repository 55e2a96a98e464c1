// Plays shelter games by the two journal players: one game to be read page by page, or a survey of many in parallel
// processes that tells which events and endings were met and how often each player won.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "data/setups/GameSetup.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "tests/play/players/JournalPlayers.h"
#include "tools/drive/Driver.h"

using engine::EnumName;
using nlohmann::json;

namespace {

// Survey walks these two lists twice, once to build its games and once to print the columns and
// rows of its table, so a value added here is both played and reported.
constexpr EGameDifficulty DIFFICULTIES[] = {EGameDifficulty::EASY, EGameDifficulty::NORMAL, EGameDifficulty::HARD};
constexpr PlayerStyle STYLES[] = {PlayerStyle::CAREFUL, PlayerStyle::RANDOM};
// Picked by seed modulo 3: seed 1 brings the handbook, seed 2 the rifle and seed 3 nothing more.
// The pick hangs on the seed alone, so both players on every difficulty get the same extra for the
// same seed.
constexpr const char* EXTRAS[] = {"", "handbook", "rifle"};

constexpr const char* SURVIVAL_CHALLENGES = "DLC/Setups/Challenge/Survival";
// One variant for each combination of three yes-or-no choices, which Challenges reads from the
// bits of the variant's number. Another choice takes another bit, and doubles this.
constexpr int VARIANTS = 8;

// The keys are a contract between processes: a child writes them, and Survey and Challenges look
// them up by name in the parent. A key renamed here must be renamed there too.
json ToJson(const JournalGameResult& result) {
    return {{"days", result.days},           {"won", result.won},
            {"ending", result.ending},       {"events", result.events},
            {"concluded", result.concluded}, {"challengeCompleted", result.challengeCompleted},
            {"prizeWon", result.prizeWon},   {"errors", result.errors}};
}

// Takes its own copy of the game, so that the setup and the page printer set here stay out of the
// caller's. An empty `setup` keeps the one that the game already names.
int Read(JournalGame game, const std::string& setup) {
    if (!setup.empty()) game.setup = setup;
    game.read = [](int, const std::string& page) { std::cout << '\n' << page << '\n'; };
    const JournalGameResult result = PlayJournalGame(game);
    std::cout << "\nRESULT " << ToJson(result).dump() << '\n';
    // A lost game still exits with 0: what counts is that it reached its conclusion without
    // errors.
    return result.concluded && result.errors == 0 ? 0 : 1;
}

/// Plays every `jobs`th game from `first` on, and writes one line of JSON for each.
[[noreturn]] void PlayShare(const std::vector<JournalGame>& games, std::size_t first, std::size_t jobs, int out) {
    // Shares are dealt out like cards: with 10 games and 4 jobs, the child with `first` 1 plays
    // games 1, 5 and 9. With more jobs than games, a child whose `first` lies past the end plays
    // nothing and exits.
    for (std::size_t i = first; i < games.size(); i += jobs) {
        json line;
        // A game that throws becomes a line with a "failure", and the rest of the share is still
        // played. Nor may the exception leave this function, for the child would then go on in its
        // copy of the parent's code.
        try {
            line = ToJson(PlayJournalGame(games[i]));
        } catch (const std::exception& failure) {
            line["failure"] = failure.what();
        }
        // The children finish in no fixed order, so each line carries the index by which the
        // parent puts it in its place.
        line["game"] = i;
        // Without an indent, dump() keeps the object on one line and escapes line breaks within
        // strings, so the newline added here can only mean the end of a result.
        const std::string text = line.dump() + '\n';
        // A write may take fewer bytes than it is given, so the rest is offered again from where
        // it stopped until the whole line is out.
        for (std::size_t written = 0; written < text.size();) {
            const ssize_t done = write(out, text.data() + written, text.size() - written);
            if (done <= 0) _exit(2);
            written += static_cast<std::size_t>(done);
        }
    }
    // _exit rather than exit: the child holds copies of the parent's output buffers and exit
    // handlers, and must neither flush the former a second time nor run the latter.
    _exit(0);
}

/// Each child plays its share of the games; their lines are gathered as they come.
std::vector<json> PlayInParallel(const std::vector<JournalGame>& games, std::size_t jobs) {
    std::vector<pollfd> pipes;
    std::vector<pid_t> children;
    for (std::size_t job = 0; job < jobs; ++job) {
        int ends[2];
        // The pipe has to exist before the fork, so that parent and child each hold its two ends
        // and can close the one they don't use.
        if (pipe(ends) != 0) throw std::runtime_error("No pipe for a child");
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("No child process");
        if (child == 0) {
            close(ends[0]);
            PlayShare(games, job, jobs, ends[1]);
        }
        // Closed before the next fork, or the later children would inherit this write end, and the
        // pipe would not report its end when its own child exits.
        close(ends[1]);
        children.push_back(child);
        // Pushed in the order of the jobs, so one index serves for `pipes` and `pending` alike.
        pipes.push_back({.fd = ends[0], .events = POLLIN, .revents = 0});
    }

    // Sized beforehand, so that lines can land in any order and still end up beside their games:
    // results[i] belongs to games[i].
    std::vector<json> results(games.size());
    // What has come from each child without its newline yet. A read may stop anywhere in a line:
    // one of 5000 bytes needs at least two reads of the buffer below.
    std::vector<std::string> pending(jobs);
    std::size_t open = jobs, done = 0;
    while (open > 0) {
        // Waits without a time limit. Entries whose descriptor is negative are passed over by
        // poll, which is why a finished pipe can keep its place in the list.
        poll(pipes.data(), pipes.size(), -1);
        for (std::size_t job = 0; job < jobs; ++job) {
            // A hang-up counts as readable too: bytes may still wait in the pipe after the child
            // has gone, and the end shows only when read returns 0.
            if (pipes[job].fd < 0 || !(pipes[job].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t got = read(pipes[job].fd, buffer, sizeof buffer);
            if (got <= 0) {
                close(pipes[job].fd);
                // Marks the pipe as finished for both poll and the check above. Erasing the entry
                // instead would shift the later pipes away from their `pending` text.
                pipes[job].fd = -1;
                --open;
                continue;
            }
            pending[job].append(buffer, static_cast<std::size_t>(got));
            // One read may bring several lines. From "A\nB\nC" this takes A and B, and leaves C
            // until its newline comes.
            for (std::size_t end; (end = pending[job].find('\n')) != std::string::npos;) {
                json line = json::parse(pending[job].substr(0, end));
                pending[job].erase(0, end + 1);
                // Read out before the line is moved into its slot, for both happen in the one
                // statement that follows.
                const auto game = line["game"].get<std::size_t>();
                results.at(game) = std::move(line);
                // Progress goes to the error stream, so that the report on standard output can be
                // piped or saved without it.
                if (++done % 100 == 0) std::cerr << fmt::format("{} of {} games\n", done, games.size());
            }
        }
    }
    // Only after every pipe has ended. Waiting earlier could hang for good: a child with a full
    // pipe can't exit until somebody reads from it.
    for (const pid_t child : children) waitpid(child, nullptr, 0);
    return results;
}

// Gives shortest/median/longest, and sorts its own copy. For an even count the median is the upper
// of the middle two: 10, 20, 30 and 40 days give "10/30/40".
std::string DaysOfWins(std::vector<int> days) {
    if (days.empty()) return "-";
    std::ranges::sort(days);
    return fmt::format("{}/{}/{}", days.front(), days[days.size() / 2], days.back());
}

/// Each game's result as a line of JSON, with what was played, when a file is named.
void WriteLines(const std::string& path, const std::vector<JournalGame>& games, const std::vector<json>& results) {
    if (path.empty()) return;
    std::ofstream file(path);
    for (std::size_t i = 0; i < results.size(); ++i) {
        // A copy, since the callers still count from `results` after this. A failed game is
        // written as well, with its "failure" beside what was played.
        json line = results[i];
        line.update({{"seed", games[i].seed},
                     {"player", StyleName(games[i].style)},
                     {"difficulty", EnumName(games[i].difficulty)},
                     {"setup", games[i].setup},
                     {"refuses", games[i].refuses},
                     {"rationEvery", games[i].rationEvery},
                     {"staysIn", games[i].answers.contains("Expedition")}});
        file << line.dump() << '\n';
    }
}

int Directed(bool reads, bool challenges, bool every) {
    int missed = 0;
    // The temporary list lives as long as the loop, so its elements may be changed in place, as
    // the page printer is below.
    for (DirectedGame& directed : challenges ? ChallengeGames() : DirectedGames()) {
        if (reads) directed.game.read = [](int, const std::string& page) { std::cout << '\n' << page << '\n'; };
        // Every seed on its own, or the seeds in turn until one reaches the aim.
        std::vector<DirectedGame> plays;
        for (const std::uint32_t seed : directed.seeds) {
            // With three seeds, `every` makes three plays of one seed each; otherwise a single
            // play holds all three and stops at the first that reaches the aim.
            if (every) plays.push_back(DirectedGame{directed.aim, directed.game, {seed}});
        }
        if (!every) plays.push_back(directed);
        for (DirectedGame& play : plays) {
            // PlayDirectedGame leaves in `play` the seed that it played last, so the seed printed
            // next belongs to this result.
            const JournalGameResult result = PlayDirectedGame(play);
            std::cout << fmt::format("{} {}: {} on seed {}, ended by {} on day {}\n", play.game.setup, play.aim,
                                     Reaches(result, play.aim) ? "reached" : "missed", play.game.seed, result.ending,
                                     result.days);
            // With `every`, each seed that misses counts, so the exit status can be 1 although
            // another seed of the same game reached its aim.
            missed += !Reaches(result, play.aim);
        }
    }
    return missed ? 1 : 0;
}

/// Plays the careful player, and one who turns everything down, on every survival challenge for each seed, and tells
/// which seeds won which challenge.
int Challenges(int seeds, std::uint32_t firstSeed, std::size_t jobs, const std::vector<std::string>& only,
               const std::string& packs, const std::string& lines) {
    std::vector<std::string> setups;
    {
        // The records are loaded while a driver runs. The block ends it before PlayInParallel
        // forks, so the children don't start with a copy of a running game.
        const Driver records(GameOptions{.window = Driver::Offscreen()});
        for (const auto& setup : engine::Assets::LoadAll<GameSetup>(SURVIVAL_CHALLENGES)) {
            if (only.empty() || std::ranges::find(only, setup->Name()) != only.end())
                setups.push_back(fmt::format("{}/{}", SURVIVAL_CHALLENGES, setup->Name()));
        }
    }
    // Each is played careful and refusing, with meals daily or every other day, and with trips or none.
    std::vector<JournalGame> games;
    for (const std::string& setup : setups) {
        for (int variant = 0; variant < VARIANTS; ++variant) {
            for (int i = 0; i < seeds; ++i) {
                // What isn't named here keeps its default, the careful style among it. The
                // reference holds only until the next emplace_back, which may move the whole list,
                // so it is used within this pass alone.
                JournalGame& game = games.emplace_back(JournalGame{
                    .seed = firstSeed + static_cast<std::uint32_t>(i), .setup = setup, .refuses = (variant & 1) != 0});
                // The second bit: 0 rations every day, 1 every other day. Variant 6, for instance,
                // is 4 + 2: it hands things over, rations every other day and sends nobody out.
                game.rationEvery = 1 + (variant >> 1 & 1);
                // An empty answer is an answer: it settles that nobody goes, where a missing entry
                // would leave the choice to the player.
                if (variant & 4) game.answers["Expedition"] = "";
                if (!packs.empty()) game.answers["Packed"] = packs;
            }
        }
    }
    const std::vector<json> results = PlayInParallel(games, std::max<std::size_t>(1, jobs));
    WriteLines(lines, games, results);
    std::map<std::string, std::vector<std::string>> wins;
    std::map<std::string, std::map<std::string, int>> endings;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const json& result = results[i];
        // A failed game has no ending, verdict or days to read, so it must be left before the
        // lines below ask for them.
        if (result.contains("failure")) {
            std::cout << fmt::format("Game {} failed: {}\n", i, result.dump());
            continue;
        }
        ++endings[games[i].setup]
                 [fmt::format("{}{}", result["ending"].get<std::string>(), result["won"].get<bool>() ? "" : " (lost)")];
        // A win here is a challenge that the profile holds as completed, while the tally of
        // endings above goes by the game's own verdict.
        if (result.value("challengeCompleted", false)) {
            const JournalGame& game = games[i];
            wins[game.setup].push_back(
                fmt::format("{}{}{}{} ({} on day {})", game.seed, game.refuses ? " refusing" : "",
                            game.rationEvery > 1 ? " sparing" : "", game.answers.empty() ? "" : " staying in",
                            result["ending"].get<std::string>(), result["days"].get<int>()));
        }
    }
    int unwon = 0;
    for (const std::string& setup : setups) {
        // Looking up a challenge that nobody won adds an empty list for it, so it prints as 0
        // wins. With 200 seeds the total is 8 times 200, or 1600.
        std::cout << fmt::format("{}: won on {} of {} games\n", setup, wins[setup].size(), VARIANTS * seeds);
        for (const std::string& win : wins[setup]) std::cout << "  " << win << '\n';
        for (const auto& [ending, count] : endings[setup]) std::cout << fmt::format("    {:28}{:>5}\n", ending, count);
        // One more for a challenge without a single win; any such challenge turns the exit status
        // to 1.
        unwon += wins[setup].empty();
    }
    return unwon ? 1 : 0;
}

// Plays every seed with both players on each difficulty, then all the directed games, and reports
// from the gathered results. With 200 seeds that makes 3 × 2 × 200 = 1200 games before the
// directed ones.
int Survey(int seeds, std::uint32_t firstSeed, std::size_t jobs, const std::string& lines) {
    std::vector<JournalGame> games;
    for (const EGameDifficulty difficulty : DIFFICULTIES) {
        for (const PlayerStyle style : STYLES) {
            for (int i = 0; i < seeds; ++i) {
                JournalGame& game = games.emplace_back(JournalGame{
                    .seed = firstSeed + static_cast<std::uint32_t>(i), .style = style, .difficulty = difficulty});
                // Two of three runs bring one more thing, and so the trips that only it makes are taken too.
                if (const char* more = EXTRAS[game.seed % std::size(EXTRAS)]; *more) game.collected.emplace_back(more);
            }
        }
    }
    // The index where the directed games begin. It tells the two kinds apart later, so the regular
    // games must all be in the list by now and stay in front.
    const std::size_t regular = games.size();
    // Every seed of a directed game is played, and counts for what it reaches.
    for (DirectedGame& directed : DirectedGames()) {
        for (const std::uint32_t seed : directed.seeds) games.emplace_back(directed.game).seed = seed;
    }
    const std::vector<json> results = PlayInParallel(games, std::max<std::size_t>(1, jobs));

    WriteLines(lines, games, results);

    std::map<std::string, int> events, endings;
    {
        // The lists of events and endings are read from the records of a running game. This driver
        // starts only after the children have done their work, so none of them inherits it.
        const Driver records(GameOptions{.window = Driver::Offscreen()});
        // Starting each known name at 0 is what lets the lists below show those that no game met;
        // counting alone would leave them out.
        for (const std::string& name : AllShelterEvents()) events[name] = 0;
        for (const std::string& name : AllShelterEndings()) endings[name] = 0;
    }
    struct Cell {
        int games = 0, won = 0;
        std::vector<int> days;
    };
    std::map<std::pair<PlayerStyle, EGameDifficulty>, Cell> table;
    int faults = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const json& result = results[i];
        // The fallbacks are the bad values: a line without "concluded" or "errors" is taken for
        // one that went wrong.
        if (result.contains("failure") || !result.value("concluded", false) || result.value("errors", 1) != 0) {
            ++faults;
            std::cout << fmt::format("Game {} (seed {}, {}, {}) went wrong: {}\n", i, games[i].seed,
                                     StyleName(games[i].style), EnumName(games[i].difficulty), result.dump());
            // A game that ran to a result still counts below, even if it had errors or did not
            // conclude; only a failure has nothing to count.
            if (result.contains("failure")) continue;
        }
        // A result names each event once, so this counts the games that carried it out and not how
        // often it happened.
        for (const json& name : result["events"]) ++events[name.get<std::string>()];
        ++endings[result["ending"].get<std::string>()];
        // Directed games are set up to reach an aim, and would skew the win rates. They count for
        // events and endings alone.
        if (i >= regular) continue;
        Cell& cell = table[{games[i].style, games[i].difficulty}];
        ++cell.games;
        if (result["won"].get<bool>()) {
            ++cell.won;
            cell.days.push_back(result["days"]);
        }
    }

    std::cout << fmt::format("\n{} games: {} seeds from {} for each player and difficulty, and {} directed.\n",
                             games.size(), seeds, firstSeed, games.size() - regular);
    std::cout << "\nWon per 100 games, and the days of the won games (shortest/median/longest):\n";
    std::cout << fmt::format("{:10}", "");
    for (const EGameDifficulty difficulty : DIFFICULTIES) std::cout << fmt::format("{:>22}", EnumName(difficulty));
    std::cout << '\n';
    for (const PlayerStyle style : STYLES) {
        std::cout << fmt::format("{:10}", StyleName(style));
        for (const EGameDifficulty difficulty : DIFFICULTIES) {
            const Cell& cell = table[{style, difficulty}];
            // A cell without games shows 0 instead of dividing by zero. With 50 of 200 games won,
            // the entry starts with "25".
            const double perHundred = cell.games ? 100.0 * cell.won / cell.games : 0;
            std::cout << fmt::format("{:>22}", fmt::format("{:.0f} ({})", perHundred, DaysOfWins(cell.days)));
        }
        std::cout << '\n';
    }
    // Prints the counts and returns whether any name stayed at 0, which the exit status then takes
    // up.
    const auto list = [](std::string_view heading, const std::map<std::string, int>& counts) {
        std::string never;
        std::cout << '\n' << heading << ":\n";
        for (const auto& [name, count] : counts) {
            std::cout << fmt::format("  {:28}{:>6}\n", name, count);
            if (count == 0) never += " " + name;
        }
        std::cout << (never.empty() ? "All met at least once.\n" : "Never met:" + never + "\n");
        return !never.empty();
    };
    // A single | on purpose: || would skip the second list as soon as the first had a name never
    // met.
    const bool missed = list("Endings", endings) | list("Events, by the games that carried them out", events);
    if (faults) std::cout << faults << " games went wrong.\n";
    return faults || missed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Plays shelter games through the journal, as a careful or a random player.",
                         "brinkhold-players");
    // Exactly one subcommand must be given. The variables shared between subcommands, such as
    // `seed`, `seeds`, `jobs` and `lines`, rely on this.
    commandLine.require_subcommand(1);

    std::uint32_t seed = 1;
    std::string style = "careful", difficulty = "NORMAL";
    CLI::App* read = commandLine.add_subcommand("read", "Plays one game and prints its journal page by page");
    read->add_option("seed", seed, "Of the game")->required();
    read->add_option("player", style, "careful or random")->check(CLI::IsMember({"careful", "random"}));
    read->add_option("difficulty", difficulty, "EASY, NORMAL or HARD")
        ->check(CLI::IsMember({"EASY", "NORMAL", "HARD"}));

    std::string setup;
    read->add_option("--setup", setup, "The setup played, by its resource path; the full game when left out");
    // Options write straight into this game, so whatever is left out keeps the default that
    // JournalGame declares.
    JournalGame shown;
    read->add_option("--shots", shown.shots, "A folder for a picture of each page as it is read");
    read->add_option("--locale", shown.locale, "The game's language, as a locale such as en or ja_JP");
    read->add_option("--days", shown.dayLimit, "The days played at most");
    std::string size = "1280x720";
    read->add_option("--size", size, "The window's size in pixels, as WxH");
    read->add_option(
        "--collected", shown.collected,
        "What the run brought down, family and things, by name; the whole family and plenty when left out");
    bool mother = false;
    read->add_flag("--mother", mother, "The mother ran through the house, and the father is one of those carried");

    int seeds = 200;
    std::size_t jobs = 4;
    CLI::App* survey = commandLine.add_subcommand(
        "survey", "Plays the seeds with both players on every difficulty, and the directed games, and reports");
    survey->add_option("--seeds", seeds, "Games for each player and difficulty")->check(CLI::PositiveNumber);
    survey->add_option("--first", seed, "The first seed");
    survey->add_option("--jobs", jobs, "Processes that play at once")->check(CLI::PositiveNumber);
    CLI::App* directed = commandLine.add_subcommand("directed", "Plays the directed games and tells how each ended");
    bool reads = false, challengeGames = false, every = false;
    directed->add_flag("--read", reads, "Print their journals too");
    directed->add_flag("--challenges", challengeGames, "The games that win the survival challenges instead");
    directed->add_flag("--every", every, "Play every seed of each, not only until one reaches its aim");
    CLI::App* challenges = commandLine.add_subcommand(
        "challenges", "Plays the seeds on every survival challenge, and tells which seeds won each");
    challenges->add_option("--seeds", seeds, "Games for each challenge and player")->check(CLI::PositiveNumber);
    challenges->add_option("--first", seed, "The first seed");
    challenges->add_option("--jobs", jobs, "Processes that play at once")->check(CLI::PositiveNumber);
    std::vector<std::string> only;
    challenges->add_option("--only", only, "The challenges to play, by name; all when left out");
    std::string packs;
    challenges->add_option("--packs", packs,
                           "What every explorer takes along, by name; the player's own choice when left out");
    std::string lines;
    survey->add_option("--lines", lines, "A file for each game's result, one line of JSON each");
    challenges->add_option("--lines", lines, "A file for each game's result, one line of JSON each");
    // Returns from main on a bad command line, and after printing the help, so nothing below runs
    // with half-read options.
    CLI11_PARSE(commandLine, argc, argv);

    // The games' chatter would bury what is read; their warnings and errors still show.
    engine::Log::Redirect([](engine::LogLevel level, std::string_view text) {
        // To the error stream, apart from the journal and the reports. It is set up before any
        // game starts, so the forked children filter their messages the same way.
        if (level != engine::LogLevel::Message)
            std::cerr << (level == engine::LogLevel::Error ? "[error] " : "[warning] ") << text << '\n';
    });
    try {
        if (read->parsed()) {
            shown.seed = seed;
            shown.style = style == "careful" ? PlayerStyle::CAREFUL : PlayerStyle::RANDOM;
            // The result can be dereferenced unchecked because the option's own check has let
            // through only EASY, NORMAL or HARD.
            shown.difficulty = *engine::ParseEnum<EGameDifficulty>(difficulty);
            if (mother) shown.parent = ECharacter::MOM;
            // sscanf gives the number of values it has read: "1280x720" gives 2, while "1280"
            // alone gives 1 and is turned down.
            if (std::sscanf(size.c_str(), "%dx%d", &shown.width, &shown.height) != 2)
                throw std::runtime_error("--size is WxH, as 1280x720: " + size);
            if (!shown.shots.empty()) std::filesystem::create_directories(shown.shots);
            return Read(shown, setup);
        }
        if (directed->parsed()) return Directed(reads, challengeGames, every);
        if (challenges->parsed()) return Challenges(seeds, seed, jobs, only, packs, lines);
        // One subcommand is required and the other three have been ruled out, so this must be the
        // survey.
        return Survey(seeds, seed, jobs, lines);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
