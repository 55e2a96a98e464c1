// The game as `cmake --install` lays it out, started from a folder that has nothing of the game in it.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include <fmt/format.h>

#include "tests/support/GameProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;

/// What the command prints, and whether it succeeded.
std::pair<std::string, bool> RunShell(const std::string& command) {
    std::FILE* output = popen(command.c_str(), "r");
    if (!output) return {"", false};
    std::string text;
    char buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, output)) text.append(buffer, read);
    return {text, pclose(output) == 0};
}

/// Installs the game under `prefix` as a player would, and returns its program; a failed install is a failure of
/// the test, which must then stop.
void Install(const TempFolder& prefix, fs::path& program) {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    const auto [installing, installed] = RunShell(fmt::format(
        "'{}' --install '{}' --prefix '{}' 2>&1", INSTALLING_PROGRAM, build.string(), prefix.Path().string()));
    ASSERT_TRUE(installed) << installing;
    program = prefix.Path() / "bin/brinkhold";
}

TEST(Installed, TheInstalledGameStartsToItsMenuFromAnotherFolder) {
    const TempFolder prefix;
    const TempFolder elsewhere;
    fs::path program;
    ASSERT_NO_FATAL_FAILURE(Install(prefix, program));
    ASSERT_FALSE(fs::exists(prefix.Path() / "bin/content")) << "the content goes to share/, not beside the program";
    const auto [version, printed] =
        RunShell(fmt::format("cd '{}' && '{}' --version", elsewhere.Path().string(), program.string()));
    EXPECT_TRUE(printed);
    EXPECT_EQ(version, "Brinkhold! " BRINKHOLD_VERSION "\n");

    const VirtualDisplay display(1280, 720);
    GameProcess game(program, {"--data", (elsewhere.Path() / "data").string()}, elsewhere.Path() / "log.txt",
                     elsewhere.Path());
    // The loader reports the menu once it is open.
    ASSERT_TRUE(game.WaitForLog("Loading time", 1, std::chrono::seconds(90))) << game.Log();
    EXPECT_EQ(game.QuitAndWait(), 0) << game.Log();
    EXPECT_EQ(game.Log().find("[error]"), std::string::npos) << game.Log();
    EXPECT_TRUE(fs::exists(elsewhere.Path() / "data")) << "the game keeps its files where it was told";
}

/// One file of an installed copy spoilt, as a failing disk or a botched copy would leave it.
struct Damage {
    const char* what;
    std::string file;
    std::function<std::string(const std::string& bytes)> spoil;
    /// What the log must say, and whether the game can go on with it.
    const char* logged;
    bool stops;
};

std::string Gone(const std::string&) {
    return {};
}

std::string Garbage(const std::string&) {
    return "void main( { garbage }\n";
}

/// The first half of the lines.
std::string FirstHalf(const std::string& bytes) {
    size_t cut = bytes.size() / 2;
    while (cut > 0 && bytes[cut - 1] != '\n') --cut;
    return bytes.substr(0, cut);
}

std::string CutShort(const std::string& bytes) {
    return bytes.substr(0, bytes.size() / 3);
}

/// Tells whether the window that says why the game stopped showed, and closes it as the player would. It is found by
/// its title, which it may give in UTF-8 alone.
bool CloseTheFaultWindow() {
    const char* find =
        "for window in $(xdotool search --classname '.*'); do "
        "xdotool getwindowname $window | grep -q 'cannot go on' && echo $window; done";
    for (int tries = 0; tries < 120; ++tries) {
        const std::string window = RunShell(find).first;
        if (!window.empty()) {
            return RunShell(fmt::format("xdotool key --window {} Return", window.substr(0, window.find('\n')))).second;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    return false;
}

TEST(Installed, AMissingOrDamagedSceneOrTemplateStopsTheGameAndSaysWhichFileAndWhy) {
    const TempFolder prefix;
    fs::path program;
    ASSERT_NO_FATAL_FAILURE(Install(prefix, program));
    const fs::path share = prefix.Path() / "share/brinkhold";
    const Damage damages[] = {
        {"no menu", "content/scenes/main_menu.yaml", Gone, "scenes/main_menu.yaml: there is no such file", true},
        {"no services", "content/templates/Services.yaml", Gone, "there is no templates/Services.yaml", true},
        {"half a menu", "content/scenes/main_menu.yaml", FirstHalf, "scenes/main_menu.yaml:", true},
        {"a garbage shader", "content/shaders/Iris.glsl", Garbage, "shaders/Iris.glsl does not compile", false},
        {"a damaged atlas", "baked/atlases/Menu.pixels", CutShort, "atlases/Menu.pixels: the picture is damaged",
         false},
    };
    const VirtualDisplay display(1280, 720);
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        const fs::path file = share / damage.file;
        const TempFolder elsewhere;
        elsewhere.Write("whole", "");
        fs::copy_file(file, elsewhere.Path() / "whole", fs::copy_options::overwrite_existing);
        const std::string spoilt = damage.spoil(elsewhere.Read("whole"));
        if (spoilt.empty()) {
            fs::remove(file);
        } else {
            std::ofstream(file, std::ios::binary | std::ios::trunc) << spoilt;
        }

        GameProcess game(program, {"--data", (elsewhere.Path() / "data").string()}, elsewhere.Path() / "log.txt",
                         elsewhere.Path());
        if (damage.stops) {
            EXPECT_TRUE(CloseTheFaultWindow()) << game.Log();
            EXPECT_EQ(game.WaitForExit(std::chrono::seconds(30)), 1) << game.Log();
            EXPECT_THAT(game.Log(), testing::HasSubstr(fmt::format("Brinkhold! cannot go on: ")));
        } else {
            EXPECT_TRUE(game.WaitForLog(damage.logged, 1, std::chrono::seconds(90))) << game.Log();
            EXPECT_EQ(game.QuitAndWait(), 0) << game.Log();
        }
        EXPECT_THAT(game.Log(), testing::HasSubstr(damage.logged));
        fs::copy_file(elsewhere.Path() / "whole", file, fs::copy_options::overwrite_existing);
    }
}

}  // namespace
