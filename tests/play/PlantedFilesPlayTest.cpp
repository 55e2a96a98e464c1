// Files put in the game's way by someone else: links planted where the game writes its temporary files, copies in the
// cloud that cannot be continued, and saves that cannot be read now. The player's own files must come through whole,
// and nothing outside the data folder may be written.
#include <gmock/gmock.h>

#include <sys/stat.h>

#include "data/Tags.h"
#include "data/session/GameSessionData.h"
#include "engine/content/Content.h"
#include "engine/services/CloudFolder.h"
#include "engine/storage/Files.h"
#include "engine/text/Format.h"
#include "tests/play/JournalPlay.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameProcess.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReadingRights.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The tag loses its first character here, so that the rest can be joined to the data folder as a
// name within it.
constexpr std::string_view SAVE = std::string_view(Tags::SAVEFILE).substr(1);
constexpr char OPTIONS[] = "Settings.dat";
constexpr char PREFERENCES[] = "preferences.txt";
constexpr std::string_view CLOUD_SAVES = "saves";
// How much older than the cloud's stamp the local save is made. The wide gap leaves no doubt which
// of the two is younger.
constexpr auto EARLIER = std::chrono::hours(1);

// Two drivers given the same folder, one after the other, stand for the game closed and started
// again. The tests use this to see what a run left behind.
GameOptions InFolder(const fs::path& data) {
    return {.dataFolder = data, .locale = "en"};
}

// The answer is judged by its text. A command that fails is reported by name, but the play goes
// on, since EXPECT does not return.
void Run(Driver& game, std::string_view command) {
    EXPECT_THAT(RunCommand(game, command), testing::HasSubstr(R"("ok":true)")) << command;
}

/// From the start to the main menu, and a moment there, in which the sign-in and its downloads are done.
void StartToTheMenu(Driver& game) {
    Run(game, "until main_menu 60");
    // A failed ASSERT leaves this helper and not the test that called it, so the checks after the
    // call still run.
    ASSERT_TRUE(game.WaitFor([&] { return game.FindTarget("NewGame").has_value(); }, 20));
    game.Wait(2);
}

/// A day in the shelter, whose morning is saved and uploaded; and the options and the records written with it.
void PlayADay(Driver& game) {
    RunCommands(game, IntoTheShelter());
    PlayDayInTheJournal(game);
    // The order counts: the volume is changed before ApplySettings is called, and the achievement
    // unlocked before SavesStatistics.
    for (const char* command : {"set Settings.VolumeSfx 0.3", "call Settings.ApplySettings",
                                R"(call Settings.PlayerProfile.UnlockAchievement ["ACH_CAT"])",
                                "call Settings.PlayerProfile.SavesStatistics", "wait 1"}) {
        Run(game, command);
    }
}

fs::path CloudEntry(const fs::path& data, std::string_view name) {
    return CloudFolder(data / "cloud").File(CLOUD_SAVES, name);
}

/// The cloud's copy of the save, as another device would leave it: younger than the save here, by a clock that does not
/// run ahead.
void PutInTheCloud(const fs::path& data, std::string_view bytes) {
    // Called at 12:00, this stamps the cloud's copy 11:59 and sets the local save back to 10:59.
    // The save must already exist, so a day has to be played first.
    const auto stamp = std::chrono::system_clock::now() - std::chrono::minutes(1);
    SetLastWriteTime(data / SAVE, stamp - EARLIER);
    // An entry is the stamp as a count of the system clock's own ticks, a line of description, and
    // then the bytes of the save as they are. Only the bytes differ from one damaged copy to the
    // next.
    const std::string entry = fmt::format("{}\nDay 2\n{}", stamp.time_since_epoch().count(), bytes);
    ASSERT_FALSE(ReplaceFile(CloudEntry(data, Tags::GAMESAVEFILE), entry, Durability::Cached));
}

std::optional<std::string> ReadSave(const fs::path& data) {
    return ReadFile(data / SAVE, GameSessionData::MOST_SAVE_BYTES);
}

/// Everything in a folder and below it.
std::vector<fs::path> Contents(const fs::path& folder) {
    std::vector<fs::path> found;
    // The iterator lists a link to a folder but does not go into it, and it lists folders as well
    // as files. Its order is not fixed, so the tests compare the result with one entry at most.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) found.push_back(entry.path());
    return found;
}

}  // namespace

TEST(PlantedFilesPlayTest, ALinkAtATemporaryNameIsNeverWrittenThrough) {
    TempFolder data;
    const TempFolder outside;
    std::vector<fs::path> temporaries;
    for (const std::string_view name : {SAVE, std::string_view(OPTIONS), std::string_view(PREFERENCES)}) {
        temporaries.push_back(data.Path() / fmt::format("{}.tmp", name));
    }
    // The += puts the ending onto the file name itself, where / would name a file inside the
    // entry. With the three names above this makes five links.
    for (const char* name : {Tags::GAMESAVEFILE, Tags::STATISTICSFILE}) {
        temporaries.push_back(fs::path(CloudEntry(data.Path(), name)) += ".tmp");
    }
    // Half lead to a file of someone else's, half to where there is none yet.
    for (std::size_t link = 0; link < temporaries.size(); ++link) {
        const fs::path target = outside.Path() / fmt::format("target{}", link);
        // Targets 0, 2 and 4 exist beforehand, 1 and 3 do not. So both overwriting a file and
        // creating one through a link would show.
        if (link % 2 == 0) outside.Write(target.filename().string(), "someone else's");
        // The cloud's folders are not there before the first run, and a link cannot be made in a
        // missing folder.
        fs::create_directories(temporaries[link].parent_path());
        fs::create_symlink(target, temporaries[link]);
    }

    {
        // The inner block ends the game before the files are looked at.
        Driver game(InFolder(data.Path()));
        PlayADay(game);
        EXPECT_EQ(game.TakeStats().errors, 0);
    }
    for (std::size_t link = 0; link < temporaries.size(); ++link) {
        const std::string target = fmt::format("target{}", link);
        const bool untouched = outside.Read(target) == (link % 2 == 0 ? "someone else's" : "");
        EXPECT_TRUE(untouched) << "written through " << temporaries[link];
        // This asks about the name itself and does not follow it: the planted link must be gone,
        // whatever took its place.
        EXPECT_FALSE(fs::is_symlink(temporaries[link])) << temporaries[link];
    }
    for (const std::string_view name : {SAVE, std::string_view(OPTIONS), std::string_view(PREFERENCES)}) {
        // symlink_status keeps a link from passing as the file that it leads to, which a plain
        // is_regular_file would let through.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data.Path() / name))) << name;
    }
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(CloudEntry(data.Path(), Tags::GAMESAVEFILE))));

    Driver game(InFolder(data.Path()));
    StartToTheMenu(game);
    EXPECT_TRUE(game.FindTarget("ContinueGame")) << "the day saved beside the links can be carried on";
}

TEST(PlantedFilesPlayTest, ACloudCopyThatCannotBeContinuedLeavesTheSaveAndItsOwnCopyChangesNothing) {
    TempFolder data;
    {
        Driver game(InFolder(data.Path()));
        PlayADay(game);
    }
    const std::optional<std::string> saved = ReadSave(data.Path());
    ASSERT_TRUE(saved) << "the day was not saved";
    ASSERT_TRUE(FileExists(CloudEntry(data.Path(), Tags::GAMESAVEFILE))) << "the day was not uploaded";

    // Its own copy is no newer than the file it was made from.
    const auto written = LastWriteTime(data.Path() / SAVE);
    {
        Driver game(InFolder(data.Path()));
        StartToTheMenu(game);
        EXPECT_TRUE(game.FindTarget("ContinueGame"));
    }
    // The time is compared because the same bytes written again would look unchanged. It has to be
    // done before the loop, where PutInTheCloud sets this time itself.
    EXPECT_EQ(LastWriteTime(data.Path() / SAVE), written) << "the save was written again from its own copy";

    // The copies share one data folder, so the save has to outlast them one after another.
    for (const char* copy : {"empty", "version-as-float", "other-version", "cut", "noise"}) {
        SCOPED_TRACE(copy);
        PutInTheCloud(data.Path(), ReadFixture(fmt::format("files/saves/{}.sav", copy)));
        // Made anew for each copy and before the game starts, so that a warning about an earlier
        // copy cannot pass for this one's.
        const LogCapture log;
        Driver game(InFolder(data.Path()));
        StartToTheMenu(game);
        // Comparing inside EXPECT_TRUE keeps the bytes of two saves out of the report.
        EXPECT_TRUE(ReadSave(data.Path()) == saved) << "the save was replaced";
        EXPECT_TRUE(game.FindTarget("ContinueGame")) << "the menu offers the game to carry on";
        EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("is kept")));
    }
}

TEST(PlantedFilesPlayTest, SomethingElseAtTheLockKeepsTheGameFromStartingAsASecondGameWould) {
    const TempFolder outside;
    outside.Write("theirs", "someone else's");
    // The lambdas capture nothing, so they fit a plain function pointer and get both folders as
    // arguments.
    const struct {
        const char* planted;
        void (*plant)(const fs::path& lock, const fs::path& outside);
    } cases[] = {
        {"a link to a file elsewhere",
         [](const fs::path& lock, const fs::path& outside) { fs::create_symlink(outside / "theirs", lock); }},
        {"a link that leads nowhere",
         [](const fs::path& lock, const fs::path& outside) { fs::create_symlink(outside / "none", lock); }},
        {"a folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }},
        {"a fifo", [](const fs::path& lock, const fs::path&) { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.planted);
        // The logs have a folder of their own, or they would count as something written in the
        // data folder at the check below.
        const TempFolder data, logs;
        each.plant(data.Path() / ".in-use", outside.Path());
        {
            GameProcess game(Content::ProgramFolder() / "brinkhold-drive", {"--data", data.Path().string()},
                             logs.Path() / "game.log", logs.Path());
            // Opening a fifo normally blocks until somebody opens its other end, so a game that
            // waited there would run into this limit instead of ending with 1.
            EXPECT_EQ(game.WaitForExit(std::chrono::seconds(60)), 1) << game.Log();
            EXPECT_THAT(game.Log(), testing::HasSubstr("cannot be held for this game alone")) << game.Log();
        }
        // The planted thing must be the sole entry. For the planted folder this also means that
        // nothing was put inside it.
        EXPECT_EQ(Contents(data.Path()), std::vector{data.Path() / ".in-use"}) << "the game wrote in its folder";
        // For the link that leads nowhere, this shows that its target "none" was not created.
        EXPECT_EQ(Contents(outside.Path()), std::vector{outside.Path() / "theirs"});
        EXPECT_EQ(outside.Read("theirs"), "someone else's");
    }
}

TEST(PlantedFilesPlayTest, AFolderOfTheDataFolderIsNeverFollowedThroughALink) {
    for (const char* linked : {"cloud", "cloud/saves"}) {
        SCOPED_TRACE(linked);
        const TempFolder data, outside;
        // For "cloud" the parent is the data folder itself; for "cloud/saves" a real cloud folder
        // is made, with the link one level down.
        fs::create_directories((data.Path() / linked).parent_path());
        fs::create_symlink(outside.Path(), data.Path() / linked);
        {
            const LogCapture log;
            Driver game(InFolder(data.Path()));
            PlayADay(game);
        }
        // Folders count too, so not even an empty one may appear behind the link.
        EXPECT_THAT(Contents(outside.Path()), testing::IsEmpty()) << "written through the link";
        EXPECT_TRUE(ReadSave(data.Path())) << "the day was not saved where it belongs";
        EXPECT_TRUE(fs::is_symlink(data.Path() / linked));
    }
}

TEST(PlantedFilesPlayTest, ASaveThatCannotBeReadNowIsSetAsideAndANewGameLeavesIt) {
    std::string played;
    {
        TempFolder elsewhere;
        Driver game(InFolder(elsewhere.Path()));
        PlayADay(game);
        // A missing save becomes an empty string, which the check after the block stops at.
        played = ReadSave(elsewhere.Path()).value_or("");
    }
    ASSERT_FALSE(played.empty());
    const std::string newer = ReadFixture("files/saves/other-version.sav");

    TempFolder data;
    const fs::path save = data.Path() / SAVE;
    const LogCapture log;
    ASSERT_FALSE(ReplaceFile(save, newer, Durability::Cached));
    {
        Driver game(InFolder(data.Path()));
        StartToTheMenu(game);
        EXPECT_FALSE(game.FindTarget("ContinueGame"));
    }
    // The unreadable version was set aside in the first run, so its name is free and a good save
    // can take it.
    ASSERT_FALSE(ReplaceFile(save, played, Durability::Cached));
    fs::permissions(save, fs::perms::none);
    {
        // Permission bits alone do not hold back a process with root's rights. This object is made
        // before the game and outlives it.
        const WithoutReadingRights reader;
        Driver game(InFolder(data.Path()));
        StartToTheMenu(game);
        EXPECT_FALSE(game.FindTarget("ContinueGame"));
        PlayADay(game);
    }
    // One capture spans both runs. The colon matters: without it, ".kept" would also be found in
    // the message about ".kept2".
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("is kept as " + save.string() + ".kept:")));
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("is kept as " + save.string() + ".kept2:")));
    // The contents prove the order: the first file set aside keeps the plain ending, and the
    // second gets a number instead of replacing it.
    EXPECT_EQ(ReadFile(data.Path() / fmt::format("{}.kept", SAVE), GameSessionData::MOST_SAVE_BYTES), newer);
    EXPECT_EQ(ReadFile(data.Path() / fmt::format("{}.kept2", SAVE), GameSessionData::MOST_SAVE_BYTES), played);
    EXPECT_TRUE(FileExists(save)) << "the new game was saved";
}
