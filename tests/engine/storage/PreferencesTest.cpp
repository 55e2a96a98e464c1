#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/storage/DataFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace engine;

TEST(Preferences, ComeBackExactlyAfterASaveOrAQuit) {
    const TempFolder folder;
    const auto file = folder.Path() / "new folder/prefs";
    const std::string awkward = "tab\there\\n\r\nend\n";
    Preferences written(file);
    written.SetInt("least", -2147483647 - 1);
    written.SetFloat("third", 1 / 3.0f);
    written.SetString(awkward, awkward);
    written.SetString("empty", "");
    EXPECT_FALSE(Preferences(file).Has("least"));
    written.Save();

    const Preferences read(file);
    EXPECT_EQ(read.GetInt("least"), -2147483647 - 1);
    EXPECT_EQ(read.GetFloat("third"), 1 / 3.0f);
    EXPECT_EQ(read.GetString(awkward), awkward);
    EXPECT_EQ(read.GetString("empty", "fallback"), "");
    EXPECT_EQ(read.GetInt("third", 5), 5);

    written.Delete("least");
    written.OnQuit();
    EXPECT_FALSE(Preferences(file).Has("least"));
}

TEST(Preferences, ADamagedFileIsSetAsideAndItsSoundLinesAreKept) {
    const TempFolder folder;
    const LogCapture log;
    const std::string cutOff = "preferences 1\nint\twins\t3\nint\tbad\tx\nint\tdays\t12";
    folder.Write("prefs", cutOff);
    {
        const Preferences preferences(folder.Path() / "prefs");
        EXPECT_FALSE(preferences.Has("days"));
    }
    EXPECT_EQ(Preferences(folder.Path() / "prefs").GetInt("wins"), 3);
    EXPECT_EQ(log.warnings.size(), 1u);

    folder.Write("prefs", "noise");
    EXPECT_FALSE(Preferences(folder.Path() / "prefs").Has("wins"));
    EXPECT_EQ(folder.Read("prefs.damaged"), cutOff);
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
    preferences.Save();
    EXPECT_EQ(Preferences(folder.Path() / "data/prefs").GetInt("collisions"), 2);
}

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
    const auto read = [](const char* variable) -> std::optional<std::string> {
        const char* value = std::getenv(variable);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> home = read("HOME"), dataHome = read("XDG_DATA_HOME");
    setenv("HOME", "/home/odalie", 1);
    for (const auto& environment : cases) {
        environment.dataHome ? setenv("XDG_DATA_HOME", environment.dataHome, 1) : unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(DataFolder::StandardPath(), environment.expected) << environment.expected;
    }
    home ? setenv("HOME", home->c_str(), 1) : unsetenv("HOME");
    dataHome ? setenv("XDG_DATA_HOME", dataHome->c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

TEST(DataFolder, WithoutAPathItIsScratchThatGoesWithTheWorld) {
    Service<Preferences>().SetInt("wins", 1);
    Service<Preferences>().Save();
    const std::filesystem::path path = Service<DataFolder>().Path();
    EXPECT_NE(path, DataFolder::StandardPath());
    EXPECT_TRUE(FileExists(path / Preferences::FILE_NAME));
    DropServices();
    EXPECT_FALSE(std::filesystem::exists(path));
}
