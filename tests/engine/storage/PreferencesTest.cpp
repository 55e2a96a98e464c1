/*
 * Tests how preferences are kept on disk and which folder they land in. The Preferences tests
 * write through one object and read through a fresh one on the same path, so what they compare has
 * been through the file. The DataFolder tests steer the standard path with environment variables,
 * which Environment restores afterwards, and the last one goes through the shared services instead
 * of a path of its own.
 */
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "engine/storage/DataFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace engine;

TEST(Preferences, ComeBackExactlyAfterASaveOrAQuit) {
    const TempFolder folder;
    // The folder does not exist yet, so saving has to create it.
    const auto file = folder.Path() / "new folder/prefs";
    // Holds a real tab and real line ends as well as a backslash followed by the letter n, which
    // must not come back as a line end.
    const std::string awkward = "tab\there\\n\r\nend\n";
    Preferences written(file);
    written.SetInt("least", -2147483647 - 1);
    written.SetFloat("third", 1 / 3.0f);
    written.SetString(awkward, awkward);
    written.SetString("empty", "");
    // Setting a value changes only the object in memory; the file has nothing until Save.
    EXPECT_FALSE(Preferences(file).Has("least"));
    written.Save();

    const Preferences read(file);
    EXPECT_EQ(read.GetInt("least"), -2147483647 - 1);
    EXPECT_EQ(read.GetFloat("third"), 1 / 3.0f);
    EXPECT_EQ(read.GetString(awkward), awkward);
    // A stored empty string counts as present, so the fallback is not used.
    EXPECT_EQ(read.GetString("empty", "fallback"), "");
    // The key exists but holds a float, and asking for an int then gives the fallback.
    EXPECT_EQ(read.GetInt("third", 5), 5);

    written.Delete("least");
    written.OnQuit();
    EXPECT_FALSE(Preferences(file).Has("least"));
}

TEST(Preferences, ADamagedFileIsSetAsideAndItsSoundLinesAreKept) {
    const TempFolder folder;
    const LogCapture log;
    // The last line has no line end, so its 12 might be the start of a longer number; it is
    // dropped although it would parse.
    const std::string cutOff = "preferences 1\nint\twins\t3\nint\tbad\tx\nint\tdays\t12";
    folder.Write("prefs", cutOff);
    {
        const Preferences preferences(folder.Path() / "prefs");
        EXPECT_FALSE(preferences.Has("days"));
    }
    // The sound line has to be back in the file under its own name by now, and reading it adds no
    // second warning.
    EXPECT_EQ(Preferences(folder.Path() / "prefs").GetInt("wins"), 3);
    EXPECT_EQ(log.warnings.size(), 1u);

    folder.Write("prefs", "noise");
    EXPECT_FALSE(Preferences(folder.Path() / "prefs").Has("wins"));
    EXPECT_EQ(folder.Read("prefs.damaged"), cutOff);
    // The first damaged copy keeps its name and content, and the next one gets a numbered name.
    EXPECT_EQ(folder.Read("prefs.damaged2"), "noise");
}

TEST(Preferences, AnUnwritableFolderIsLoggedOnceAndTriedAgain) {
    const TempFolder folder;
    const LogCapture log;
    folder.Write("data", "a file where the folder should be");
    Preferences preferences(folder.Path() / "data/prefs");
    for (const int collisions : {1, 2}) {
        preferences.SetInt("collisions", collisions);
        preferences.Save();
    }
    EXPECT_EQ(log.warnings.size(), 1u);

    RemoveFile(folder.Path() / "data");
    // Nothing is set again before this save: the change that failed to reach the disk must still
    // count as unsaved.
    preferences.Save();
    EXPECT_EQ(Preferences(folder.Path() / "data/prefs").GetInt("collisions"), 2);
}

namespace {

/// Sets HOME and XDG_DATA_HOME for a test, and puts them back as they were when it goes.
class Environment {
public:
    Environment() : _saved{Read("HOME"), Read("XDG_DATA_HOME")} {}
    // Runs even when a test ends early on a failed assertion, so later tests see the real
    // environment.
    ~Environment() {
        Set("HOME", _saved[0] ? _saved[0]->c_str() : nullptr);
        Set("XDG_DATA_HOME", _saved[1] ? _saved[1]->c_str() : nullptr);
    }

    /// None unsets it.
    static void Set(const char* variable, const char* value) {
        value ? setenv(variable, value, 1) : unsetenv(variable);
    }

private:
    static std::optional<std::string> Read(const char* variable) {
        // The text is copied at once because a later setenv may invalidate the pointer. An unset
        // variable stays distinct from an empty one.
        const char* value = std::getenv(variable);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    std::optional<std::string> _saved[2];
};

}  // namespace

TEST(DataFolder, TheStandardOneFollowsXdgDataHomeWhenItIsAnAbsolutePath) {
    const struct {
        const char* dataHome;  // none: unset
        const char* expected;
    } cases[] = {
        {"/srv/players/data", "/srv/players/data/brinkhold"},
        {nullptr, "/home/odalie/.local/share/brinkhold"},
        {"", "/home/odalie/.local/share/brinkhold"},
        {"relative/data", "/home/odalie/.local/share/brinkhold"},
    };
    const Environment environment;
    Environment::Set("HOME", "/home/odalie");
    for (const auto& each : cases) {
        Environment::Set("XDG_DATA_HOME", each.dataHome);
        EXPECT_EQ(DataFolder::StandardPath(), each.expected) << each.expected;
    }
}

TEST(DataFolder, WithoutAHomeItIsInTheAccountsHomeFolderAndNeverWhereTheGameWasStarted) {
    const passwd* account = getpwuid(getuid());
    if (!account || !account->pw_dir || !std::filesystem::path(account->pw_dir).is_absolute()) {
        GTEST_SKIP() << "The account has no home folder here";
    }
    // Copied out of the account record, whose storage a later getpwuid call may overwrite.
    const std::filesystem::path expected = std::filesystem::path(account->pw_dir) / ".local/share/brinkhold";
    const Environment environment;
    Environment::Set("XDG_DATA_HOME", nullptr);
    // The cast gives the list a single element type; a bare nullptr beside string literals would
    // not compile.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        Environment::Set("HOME", home);
        EXPECT_EQ(DataFolder::StandardPath(), expected) << (home ? home : "unset");
    }
}

TEST(DataFolder, WithoutAPathItIsScratchThatGoesWithTheWorld) {
    Service<Preferences>().SetInt("wins", 1);
    Service<Preferences>().Save();
    // A copy, since the path is still needed after DropServices has taken the folder's service
    // away.
    const std::filesystem::path path = Service<DataFolder>().Path();
    EXPECT_NE(path, DataFolder::StandardPath());
    EXPECT_TRUE(FileExists(path / Preferences::FILE_NAME));
    DropServices();
    EXPECT_FALSE(std::filesystem::exists(path));
}
