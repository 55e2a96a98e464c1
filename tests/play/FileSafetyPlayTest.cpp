// The player's files survive the game being killed at any moment and the disk filling up under any kind of write:
// the saved game, the options and the preferences (records and achievements) are afterwards whole, the old or the new.
// BRINKHOLD_KILLS sets how many times the game is killed, and BRINKHOLD_KILLS_SEED the moments.
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <thread>

#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/Tags.h"
#include "data/session/GameSessionData.h"
#include "engine/content/Content.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/text/Format.h"
#include "shelter/control/SurvivalControl.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

using namespace engine;

namespace {

// The rounds played when the environment gives no number; each one starts a whole game process.
constexpr int SHORT_KILLS = 2;
constexpr char SAVE[] = "LastGame.sav";
constexpr char OPTIONS[] = "Settings.dat";
constexpr char PREFERENCES[] = "preferences.txt";
// The keys that a whole options file holds, each at the start of a line; Checker reports each one
// that is missing.
constexpr const char* OPTION_KEYS[] = {
    "Language",  "Subtitles",      "ControlSensitivity", "VolumeSfx",         "VolumeMusic",
    "SkipIntro", "DisableFlashes", "DataLogging",        "TOUCH_PinnedStick", "TOUCH_RightPanelRotate"};
constexpr const char* ACHIEVEMENTS[] = {"ACH_ALL_BROKEN", "ACH_ALL_CRAZY",    "ACH_ALL_ITEMS",    "ACH_ATOMIC_DRILL",
                                        "ACH_BAD_ENDING", "ACH_BE_PREPARED",  "ACH_BLUE_HARVEST", "ACH_BROKEN",
                                        "ACH_BUG_KILLER", "ACH_CAT",          "ACH_CATDOM",       "ACH_CATLADY",
                                        "ACH_CATVSDOG",   "ACH_CHALLENGER",   "ACH_DEAD",         "ACH_DEEDEE",
                                        "ACH_DEFEND",     "ACH_DEFEND_THREE", "ACH_DISCO",        "ACH_DOCEND"};

/// Every kind of write, once: the options, an achievement with the records, the statistics, and a day in the shelter.
std::vector<std::string> WritesOfEveryKind(int turn) {
    // The turn changes what is written, so that a write shows in the bytes: turn 0 sets the volume
    // to 0.1, turn 8 to 0.9 and turn 9 to 0.1 again. The achievements come round after 20 turns.
    return {
        fmt::format("set Settings.VolumeSfx {}", (turn % 9 + 1) / 10.0),
        "call Settings.ApplySettings",
        fmt::format(R"(call Settings.PlayerProfile.UnlockAchievement ["{}"])",
                    ACHIEVEMENTS[turn % std::size(ACHIEVEMENTS)]),
        "call Settings.PlayerProfile.SavesStatistics",
        "call SurvivalControl.DecideYes",
        "call SurvivalControl.PushState",
        "wait 0.4",
    };
}

// Fails the test without ending it when the answer is not ok. Only DecideYes may be refused.
void Command(Driver& game, std::string_view command) {
    const std::string answer = RunCommand(game, command);
    if (answer.find(R"("ok":true)") == std::string::npos && command.find("DecideYes") == std::string_view::npos) {
        ADD_FAILURE() << command << " answers " << answer;
    }
}

int Setting(const char* name, int fallback) {
    // atoi reads a word as 0. With BRINKHOLD_KILLS=abc the kill test then plays no round, and its
    // last check fails instead of passing with nothing tried.
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

std::optional<std::string> Read(const std::filesystem::path& folder, std::string_view name) {
    // Callers take an empty result as a file that is not there. The saved game's size limit serves
    // for the options and preferences too.
    return ReadFile(folder / name, GameSessionData::MOST_SAVE_BYTES);
}

/// The game, in the shelter, that tells whole files from broken ones by reading them as it would at start.
class Checker {
public:
    // Enters the shelter at once, because LoadsSave hands the scene's SurvivalControl to the
    // session. The game has a folder of its own, so the checks never write into the one being
    // judged.
    Checker() : _game(GameOptions{.dataFolder = _data.Path(), .locale = "en"}) { RunCommands(_game, IntoTheShelter()); }

    /// Whether the game loads the saved game without finding it damaged.
    bool LoadsSave(std::string_view bytes) {
        // A copy that fails counts as a damaged save, so trouble in the checker's own folder shows
        // up as a fault and is not passed over.
        if (ReplaceFile(_data.Path() / SAVE, bytes, Durability::Cached)) return false;
        GameSessionData& session = *GameSessionData::Instance();
        session.SetToLoad(true);
        return session.Load(Scene::Find<SurvivalControl>(), Tags::SAVEFILE);
    }

    /// An empty string when every file that is there is whole, or what is wrong.
    std::string Fault(const std::filesystem::path& folder) {
        std::string faults;
        // A missing file is no fault here; the kill test itself looks for files that were there a
        // round before.
        if (const auto save = Read(folder, SAVE); save && !LoadsSave(*save)) faults += "the save is damaged. ";
        if (const auto options = Read(folder, OPTIONS); options && !options->empty()) {
            for (const char* key : OPTION_KEYS) {
                // A key counts only at the start of a line. The file's first line has no line
                // break before it, hence the second test.
                if (options->find(fmt::format("\n{}=", key)) == std::string::npos &&
                    !options->starts_with(fmt::format("{}=", key))) {
                    faults += fmt::format("the options lack {}. ", key);
                }
            }
        }
        if (const auto preferences = Read(folder, PREFERENCES)) {
            const std::vector<std::string_view> lines = SplitLines(*preferences);
            // A file cut short lacks its closing "end". The count is tested first, because front()
            // and back() of an empty list are undefined.
            if (lines.size() < 2 || lines.front() != "preferences 1" || lines.back() != "end") {
                faults += "the preferences are cut off. ";
            }
        }
        // A fresh preferences.txt may look whole while the one it replaced lies beside it as
        // preferences.txt.damaged, so that name alone is a fault.
        if (FileExists(folder / fmt::format("{}.damaged", PREFERENCES))) faults += "the preferences were set aside. ";
        return faults;
    }

private:
    // Must stay above the game: members are built in this order and destroyed in reverse, so the
    // folder is there before the game starts and until it has ended.
    TempFolder _data;
    Driver _game;
};

/// The scripted player in a process of its own, reading its commands from a pipe and answering on another.
class Child {
public:
    Child(const std::filesystem::path& data, const std::vector<std::string>& commands) {
        // In each pair, [0] is read and [1] is written. The game gets input[0] and output[1] as
        // its standard streams; the test keeps input[1] for the commands and output[0] for the
        // answers.
        int input[2], output[2];
        if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // The game must not keep the test's ends: holding the writing end of its own input, it
        // would never see that input end.
        posix_spawn_file_actions_addclose(&actions, input[1]);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        // Both strings need names of their own, because the argument list only points into them
        // and they must last until the spawn.
        const std::string program = (Content::ProgramFolder() / "brinkhold-drive").string();
        const std::string folder = data.string();
        const char* arguments[] = {program.c_str(), "--data", folder.c_str(), nullptr};
        const int error =
            posix_spawn(&_process, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The test gives up the game's ends. Were output[1] still open here, reading would never
        // meet the end of the stream after the game died, and WaitForAnswers would hang.
        close(input[0]);
        close(output[1]);
        _input = input[1];
        _answers = fdopen(output[0], "r");
        if (error) throw std::runtime_error("the scripted player cannot be started");
        // The commands are read as the game gets to them; a pipe holds far more than these.
        std::string script;
        for (const std::string& command : commands) script += command + '\n';
        if (write(_input, script.data(), script.size()) != static_cast<ssize_t>(script.size())) {
            throw std::runtime_error("the commands cannot be given");
        }
    }

    ~Child() {
        // Reached with a live process when a failed ASSERT leaves the round early. After Kill the
        // id is 0, and kill() with 0 would strike the test's own process group.
        if (_process > 0) Kill();
        close(_input);
        std::fclose(_answers);
    }

    /// False when the game ends first.
    bool WaitForAnswers(int count) {
        for (int answered = 0; answered < count; ++answered) {
            // Counts line breaks, so each answer has to be a single line. Reading blocks until the
            // game has answered; a count of 0 returns at once, perhaps before the game has come
            // up.
            for (int letter = 0; letter != '\n'; letter = std::fgetc(_answers)) {
                if (letter == EOF) return false;
            }
        }
        return true;
    }

    void Kill() {
        // SIGKILL cannot be caught, so the game finishes and tidies nothing. Waiting for the
        // process means that it is gone before its files are read.
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
        _process = 0;
    }

private:
    pid_t _process = 0;
    int _input = -1;
    std::FILE* _answers = nullptr;
};

}  // namespace

// All rounds share one folder, so each game starts from what the last kill left there. A file seen
// after one round must still exist after the next, with old or new contents.
TEST(FileSafetyPlayTest, KilledAtAnyMomentTheGameLeavesEveryFileWhole) {
    const int kills = Setting("BRINKHOLD_KILLS", SHORT_KILLS);
    std::vector<std::string> commands(IntoTheShelter().begin(), IntoTheShelter().end());
    // 200 turns of 7 commands make 1400, while at most 60 answers are awaited, so the kill comes
    // long before the script runs out.
    for (int turn = 0; turn < 200; ++turn) {
        for (std::string& command : WritesOfEveryKind(turn)) commands.push_back(std::move(command));
    }

    Checker checker;
    TempFolder data;
    // The same seed draws the same answers and waits again, but where in the game's work a kill
    // falls still depends on the machine.
    std::mt19937 random(Setting("BRINKHOLD_KILLS_SEED", 11));
    std::vector<std::string> present;
    for (int round = 0; round < kills; ++round) {
        // After any of the commands, most of them writes, and a moment more, which may fall in the midst of one.
        const int answers = std::uniform_int_distribution<int>(0, 60)(random);
        const auto moment = std::chrono::microseconds(std::uniform_int_distribution(0, 300'000)(random));
        SCOPED_TRACE(fmt::format("killed {} us after the answer {} in round {}", moment.count(), answers, round));
        {
            Child child(data.Path(), commands);
            ASSERT_TRUE(child.WaitForAnswers(answers)) << "the game ended before it was killed";
            std::this_thread::sleep_for(moment);
            child.Kill();
        }
        EXPECT_EQ(checker.Fault(data.Path()), "");
        fmt::print("Killed {} times\n", round + 1);
        std::fflush(stdout);
        // Still the files found after the round before: a write may replace one but never lose it.
        // In the first round the list is empty, and it is gathered anew below.
        for (const std::string& name : present) EXPECT_TRUE(FileExists(data.Path() / name)) << name << " is lost";
        present.clear();
        for (const char* name : {SAVE, OPTIONS, PREFERENCES}) {
            if (FileExists(data.Path() / name)) present.push_back(name);
        }
    }
    // Kills that all came before the first write would prove nothing.
    EXPECT_FALSE(present.empty()) << "the game was never killed after it had written its files";
}

namespace {

/// A small filesystem of its own, which can be filled up. Mounting it takes the right to mount.
class SmallDisk {
public:
    SmallDisk() {
        if (mount("tmpfs", _folder.Path().c_str(), "tmpfs", 0, "size=2m") != 0) {
            // A refused mount is kept as text and not reported as a failure, so that a test can
            // skip itself or leave out the cases that need the disk.
            _error = std::strerror(errno);
            return;
        }
        _mounted = true;
    }
    ~SmallDisk() {
        // Runs before the temporary folder is destroyed, so the mount is off by then. MNT_DETACH
        // takes it off even while a file on it is still open.
        if (_mounted) umount2(_folder.Path().c_str(), MNT_DETACH);
    }

    const std::string& Error() const { return _error; }
    // A folder below the mount point, so that the filler lies beside the game's files and not
    // among them.
    std::filesystem::path Path() const { return _folder.Path() / "data"; }

    /// Takes the room that is left, down to the last byte.
    void Fill() {
        std::FILE* filler = std::fopen((_folder.Path() / "filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        // Without a buffer each fwrite goes straight to the disk and reports its failure; with
        // one, writes would seem to succeed until the buffer was flushed.
        std::setvbuf(filler, nullptr, _IONBF, 0);
        const std::string block(4096, 'x');
        // Whole blocks take most of the room quickly. Where a block no longer fits single bytes
        // still may, and the second loop uses those up.
        while (std::fwrite(block.data(), block.size(), 1, filler) == 1) {
        }
        while (std::fwrite("x", 1, 1, filler) == 1) {
        }
        std::fclose(filler);
        // The folders' own entries take room too: a file with a new name must not fit either.
        EXPECT_FALSE(ReplaceFile(_folder.Path() / "probe", "x", Durability::Flushed) == std::error_code())
            << "the disk is not full";
    }

    void Empty() { RemoveFile(_folder.Path() / "filler"); }

    /// With the game's folder in it, as it was.
    void MakeReadOnly() {
        // Has to come before the remount, after which no folder can be made. The game then meets a
        // folder that exists but takes no files.
        std::filesystem::create_directories(Path());
        ASSERT_EQ(mount(nullptr, _folder.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=2m"), 0)
            << std::strerror(errno);
    }

private:
    TempFolder _folder;
    bool _mounted = false;
    std::string _error;
};

}  // namespace

TEST(FileSafetyPlayTest, AFullDiskDuringEachKindOfWriteKeepsTheOldFilesAndTheGameGoesOn) {
    SmallDisk disk;
    if (!disk.Error().empty()) GTEST_SKIP() << "A small filesystem cannot be mounted here: " << disk.Error();

    // Held in an optional so that this game can be ended before the checker starts its own.
    std::optional<Driver> running(GameOptions{.dataFolder = disk.Path(), .locale = "en"});
    Driver& game = *running;
    RunCommands(game, IntoTheShelter());
    for (int turn = 0; turn < 6; ++turn) {
        for (const std::string& command : WritesOfEveryKind(turn)) Command(game, command);
    }
    std::map<std::string, std::string> before;
    for (const char* name : {SAVE, OPTIONS, PREFERENCES}) {
        const std::optional<std::string> bytes = Read(disk.Path(), name);
        ASSERT_TRUE(bytes) << name << " was never written";
        before[name] = *bytes;
    }

    disk.Fill();
    game.TakeStats();
    // Turn 5 left the volume at 0.6, and turns 6 to 13 ask for 0.7, 0.8, 0.9 and then 0.1 to 0.5.
    // None repeats 0.6, so an options file that was written after all would differ from the old
    // one.
    for (int turn = 6; turn < 14; ++turn) {
        for (const std::string& command : WritesOfEveryKind(turn)) Command(game, command);
    }
    Command(game, "wait 4");
    for (const auto& [name, bytes] : before) {
        // Compared inside EXPECT_TRUE, so that a failure names the file and does not print the
        // bytes of both.
        EXPECT_TRUE(Read(disk.Path(), name) == bytes) << name << " is not the old one";
    }
    // Writes refused by a full disk must not count as errors of the game.
    EXPECT_EQ(game.TakeStats().errors, 0);

    // With room again, the next writes go through, the save's with the next morning.
    disk.Empty();
    const auto allWrittenAgain = [&] {
        return std::ranges::none_of(before,
                                    [&](const auto& file) { return Read(disk.Path(), file.first) == file.second; });
    };
    // One turn may not be enough: turn 14 sets the volume to 0.6 again, just as turn 5 did, and
    // only turn 15 moves it to 0.7. The loop stops as soon as no file equals its old bytes.
    for (int turn = 14; turn < 40 && !allWrittenAgain(); ++turn) {
        for (const std::string& command : WritesOfEveryKind(turn)) Command(game, command);
    }
    for (const auto& [name, bytes] : before) {
        EXPECT_FALSE(Read(disk.Path(), name) == bytes) << name << " was not written again";
    }
    running.reset();  // one game at a time

    Checker checker;
    // Different bytes do not yet mean whole files, so the new ones are read as a game would read
    // them.
    EXPECT_EQ(checker.Fault(disk.Path()), "");
}

TEST(FileSafetyPlayTest, ASecondGameOnTheSameFolderSaysPlainlyThatItIsInUseAndWritesNothing) {
    TempFolder data;
    // The second game's log goes to another folder, so that the test itself adds nothing to the
    // shared one.
    TempFolder logs;
    std::optional<Driver> first(GameOptions{.dataFolder = data.Path(), .locale = "en"});
    RunCommands(*first, IntoTheShelter());
    for (const std::string& command : WritesOfEveryKind(0)) Command(*first, command);
    const std::optional<std::string> options = Read(data.Path(), OPTIONS);
    ASSERT_TRUE(options) << "the first game wrote no options";

    {
        // The second game is a process of its own, started while the first still runs inside the
        // test.
        GameProcess game(Content::ProgramFolder() / "brinkhold-drive", {"--data", data.Path().string()},
                         logs.Path() / "second.log", logs.Path());
        EXPECT_EQ(game.WaitForExit(std::chrono::seconds(60)), 1) << game.Log();
        EXPECT_THAT(game.Log(), testing::HasSubstr("is already running with the game's folder")) << game.Log();
    }
    EXPECT_EQ(Read(data.Path(), OPTIONS), options);
    // Turn 1 sets the volume to 0.2 where turn 0 set 0.1, so the options must change if the first
    // game still writes.
    for (const std::string& command : WritesOfEveryKind(1)) Command(*first, command);
    EXPECT_NE(Read(data.Path(), OPTIONS), options) << "the first game no longer writes";

    // Once the first has ended, the folder is free.
    first.reset();
    // Read again only after the first game has ended, so that whatever it wrote until then is not
    // taken for the next game's work. The 0.7 set below differs from its 0.2.
    const std::optional<std::string> lastOptions = Read(data.Path(), OPTIONS);
    Driver next(GameOptions{.dataFolder = data.Path(), .locale = "en"});
    for (const char* command : {"until main_menu 60", "set Settings.VolumeSfx 0.7", "call Settings.ApplySettings"}) {
        Command(next, command);
    }
    EXPECT_NE(Read(data.Path(), OPTIONS), lastOptions);
}

namespace {

constexpr char CANNOT_BE_SAVED[] = "This game cannot be saved";

bool NoticeIsShown(const Driver& game) {
    // Known by its button and not by its words, so that this works in each language.
    return game.FindTarget("SaveNotice/PlayOn").has_value();
}

}  // namespace

TEST(FileSafetyPlayTest, AFolderThatTakesNoFilesIsToldOnceAtTheMenuInTheGamesLanguage) {
    TempFolder scratch;
    // A plain file in the place where the game is told to keep its folder.
    scratch.Write("a file", "");
    SmallDisk full, readOnly;
    const bool canMount = full.Error().empty();
    if (canMount) {
        // Made while there is still room, so that the game finds its folder and fails for want of
        // space, not because the folder cannot be made.
        std::filesystem::create_directories(full.Path());
        full.Fill();
        readOnly.MakeReadOnly();
    }
    struct Case {
        const char* folder;
        std::filesystem::path path;
        const char* locale;
        const char* why;  // a part of what the notice says
    };
    // These cases need no mount and run everywhere. Nothing can be created under /proc, whatever
    // rights the test has.
    std::vector<Case> cases = {
        {"a file", scratch.Path() / "a file", "en", "cannot be made: something else stands in its place"},
        {"a file", scratch.Path() / "a file", "ja", "作れません"},
        {"in /proc", "/proc/self/brinkhold", "en", "cannot be made"},
    };
    if (canMount) {
        cases.push_back({"on a full disk", full.Path(), "en", "The disk is full"});
        cases.push_back({"on a full disk", full.Path(), "ja", "ディスクがいっぱいで"});
        cases.push_back({"read only", readOnly.Path(), "en", "is not allowed to write in its folder"});
    }
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} in {}", each.folder, each.locale));
        Driver game(GameOptions{.dataFolder = each.path, .locale = each.locale});
        Command(game, "until main_menu 60");
        ASSERT_TRUE(game.WaitFor([&] { return NoticeIsShown(game); }, 5)) << "the player is not told";
        // Must be true for "en" and false for "ja": the English words on a Japanese notice fail
        // the test as surely as their absence from an English one.
        EXPECT_EQ(game.Shows(CANNOT_BE_SAVED), std::string_view(each.locale) == "en");
        EXPECT_TRUE(game.Shows(each.why));
        EXPECT_TRUE(game.Shows(each.path.string()));
        EXPECT_FALSE(game.FindTarget("NewGame")) << "the menu can be tapped through the notice";

        game.Tap("SaveNotice/PlayOn");
        game.Wait(0.5);
        EXPECT_FALSE(NoticeIsShown(game));
        EXPECT_TRUE(game.WaitFor([&] { return game.FindTarget("NewGame").has_value(); }, 10))
            << "the menu cannot be reached again";

        // Every save of a day fails from here, and the player has already been told.
        RunCommands(game, IntoTheShelter());
        Command(game, "wait 3");
        EXPECT_FALSE(NoticeIsShown(game)) << "told twice";
        EXPECT_FALSE(FileExists(each.path / SAVE));
        EXPECT_EQ(game.TakeStats().errors, 0);
    }
    // Comes last, so that the cases without a mount have been played before the test reports
    // itself as skipped.
    if (!canMount) GTEST_SKIP() << "A small filesystem cannot be mounted here: " << full.Error();
}

// Three games follow one another on the same disk: one saves, the next finds the disk full when
// its own game begins, and the last starts with room again. Each ends before the next is built.
TEST(FileSafetyPlayTest, ASaveThatFailsIsToldInTheShelterAndNoOtherGameIsOfferedInItsPlace) {
    SmallDisk disk;
    if (!disk.Error().empty()) GTEST_SKIP() << "A small filesystem cannot be mounted here: " << disk.Error();
    {
        Driver earlier(GameOptions{.dataFolder = disk.Path(), .locale = "en"});
        RunCommands(earlier, IntoTheShelter());
        ASSERT_TRUE(FileExists(disk.Path() / SAVE)) << "the earlier game was not saved";
    }
    {
        Driver game(GameOptions{.dataFolder = disk.Path(), .locale = "en"});
        Command(game, "until main_menu 60");
        ASSERT_FALSE(NoticeIsShown(game));
        // Filled only once the menu has come up without a notice, so the notice awaited below can
        // only come from the failed save.
        disk.Fill();
        RunCommands(game, IntoTheShelter());
        EXPECT_TRUE(game.WaitFor([&] { return NoticeIsShown(game); }, 5)) << "the player is not told";
        EXPECT_TRUE(game.Shows("The disk is full"));
        // The full disk cannot take the new save, so the old one has to go. Left there, it would
        // be offered as the game just played.
        EXPECT_FALSE(FileExists(disk.Path() / SAVE)) << "the earlier game's save stands as if it were this one's";
        EXPECT_EQ(game.TakeStats().errors, 0);
    }
    disk.Empty();
    Driver next(GameOptions{.dataFolder = disk.Path(), .locale = "en"});
    Command(next, "until main_menu 60");
    // Time for a notice to come up; asked at once, its absence would say little.
    next.Wait(2);
    EXPECT_FALSE(NoticeIsShown(next)) << "told of a folder that takes files again";
    EXPECT_TRUE(next.FindTarget("NewGame"));
    EXPECT_FALSE(next.FindTarget("ContinueGame")) << "a game is offered that was never saved";
}
