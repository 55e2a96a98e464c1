// A saved game cut short after any of its values, or with a byte changed, continued from the menu as a player would:
// the game must come up either in the shelter, playing, or back in a menu that works, and log no error.
// BRINKHOLD_SAVE_CASES=all tries every cut and a few hundred changed bytes; otherwise a spread of them.
#include <gmock/gmock.h>

#include <cstdlib>
#include <random>

#include "data/Tags.h"
#include "data/session/GameSessionData.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/storage/Nrbf.h"
#include "shelter/control/SurvivalControl.h"
#include "tests/play/JournalPlay.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

using namespace engine;

namespace {

constexpr int SHORT_CUTS = 8;
constexpr int SHORT_FLIPS = 6;
constexpr int LONG_FLIPS = 300;

bool IsLong() {
    const char* cases = std::getenv("BRINKHOLD_SAVE_CASES");
    return cases && std::string_view(cases) == "all";
}

class SaveDamagePlayTest : public testing::Test {
protected:
    SaveDamagePlayTest()
        : game(GameOptions{.dataFolder = data.Path(),
                           .seed = 5,
                           .calendar = Clock::ParseLocal("2026-06-01T10:20:30"),
                           .locale = "en"}) {}

    void Run(std::string_view command) {
        const std::string answer = RunCommand(game, command);
        ASSERT_THAT(answer, testing::HasSubstr(R"("ok":true)")) << command;
    }

    /// Into the shelter with what a run brings, and on to the second morning, which is saved.
    std::string PlayAndSave() {
        PlayToTheFirstSave(game, SaveFile());
        return ReadFile(SaveFile(), GameSessionData::MOST_SAVE_BYTES).value_or("");
    }

    std::filesystem::path SaveFile() const { return data.Path() / std::string_view(Tags::SAVEFILE).substr(1); }

    /// Writes the bytes as the saved game, and continues it from a fresh menu.
    void Continue(const std::string& bytes) {
        Run("load main_menu");
        ASSERT_TRUE(ReplaceFile(SaveFile(), bytes, Durability::Cached) == std::error_code());
        Run("load main_menu");
        ASSERT_TRUE(game.WaitFor([this] { return game.FindTarget("NewGame").has_value(); }, 20));
        game.Wait(1);
        game.TakeStats();
        if (!game.FindTarget("ContinueGame")) return ExpectAWorkingMenu();

        game.TapWhenReady("ContinueGame");
        // Through the loading screen to the shelter, and from there back to the menu if the file cannot be read.
        ASSERT_TRUE(game.WaitFor([] { return Scene::Name() != "main_menu"; }, 10));
        ASSERT_TRUE(game.WaitFor([] { return Scene::Name() == "level_survival" || Scene::Name() == "main_menu"; }, 30));
        game.Wait(5);
        ASSERT_TRUE(game.WaitFor([] { return Scene::Name() == "level_survival" || Scene::Name() == "main_menu"; }, 30));
        if (Scene::Name() == "main_menu") return ExpectAWorkingMenu();

        ASSERT_EQ(Scene::Name(), "level_survival");
        ASSERT_NE(Scene::Find<SurvivalControl>(), nullptr);
        // A few pages on, as a player would turn them.
        for (int step = 0; step < 4; ++step) {
            Run("call SurvivalControl.PushState");
            Run("wait 0.5");
        }
        EXPECT_EQ(game.TakeStats().errors, 0);
    }

    void ExpectAWorkingMenu() {
        EXPECT_EQ(game.TakeStats().errors, 0);
        game.TapWhenReady("NewGame");
        game.Wait(0.6);
        EXPECT_TRUE(game.FindTarget("ModeClassic")) << "the menu goes on from its first panel";
    }

    TempFolder data;
    Driver game;
};

}  // namespace

TEST_F(SaveDamagePlayTest, ACutOrChangedSaveGivesAWorkingGameOrAWorkingMenu) {
    const std::string saved = PlayAndSave();
    ASSERT_FALSE(saved.empty());

    const std::vector<NrbfValue> values = ValuesOf(saved);
    ASSERT_GT(values.size(), 20u);

    // Cut after every value, or after a spread of them from the first to the last.
    const std::size_t cuts = IsLong() ? values.size() : SHORT_CUTS;
    for (std::size_t cut = 0; cut < cuts; ++cut) {
        const std::size_t kept = IsLong() ? cut : cut * (values.size() - 1) / (SHORT_CUTS - 1);
        SCOPED_TRACE(fmt::format("cut after {} of {} values", kept, values.size()));
        NrbfWriter file;
        for (std::size_t value = 0; value < kept; ++value) file.Write(values[value]);
        Continue(file.Bytes());
        if (HasFatalFailure()) return;
    }

    std::mt19937 random(7);
    for (int flip = 0; flip < (IsLong() ? LONG_FLIPS : SHORT_FLIPS); ++flip) {
        std::string changed = saved;
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, changed.size() - 1)(random);
        changed[at] = static_cast<char>(changed[at] ^ std::uniform_int_distribution(1, 255)(random));
        SCOPED_TRACE(fmt::format("byte {} of {} changed", at, changed.size()));
        Continue(changed);
        if (HasFatalFailure()) return;
    }
}
