// Every caption, title and line that the menus, the journal's page furniture and the pause menu show, read off the
// screen in every language: none may run out of its button or its box.
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Driver.h"

using namespace engine;

namespace {

/// What overflows on the screen now, with where it was seen.
void Overflowing(const Driver& game, std::string_view where, std::vector<std::string>& found) {
    for (const Driver::Text& text : game.Texts()) {
        if (text.overflows) found.push_back(std::string(where) + ": " + text.path + " \"" + text.text + "\"");
    }
}

/// Taps along the menu, where each step is there to tap, and looks at every screen on the way.
void Visit(Driver& game, std::initializer_list<const char*> steps, std::vector<std::string>& found) {
    std::string where = "menu";
    for (const char* step : steps) {
        // Panels slide in before their buttons may be tapped.
        if (!game.WaitFor([&] { return game.FindTarget(step).has_value(); }, 3)) continue;
        game.TapWhenReady(step);
        game.Wait(0.8);
        where += std::string("/") + step;
        Overflowing(game, where, found);
    }
}

TEST(CaptionFit, NoTextOfTheMenusTheJournalOrThePauseMenuRunsOutOfItsBoxInAnyLanguage) {
    for (const char* locale : {"en", "ja"}) {
        SCOPED_TRACE(locale);
        const TempFolder data;
        Driver game(GameOptions{.window = Driver::Offscreen(1920, 1080),
                                .dataFolder = data.Path(),
                                .seed = 3,
                                .calendar = Clock::ParseLocal("2026-06-01T10:20:30"),
                                .locale = locale});
        Service<Renderer>().SetDrawsFrames(false);
        game.Until("main_menu", 40);
        game.Wait(1.5);
        std::vector<std::string> found;
        Overflowing(game, "menu", found);
        Visit(game,
              {"Options", "Back", "RecordsButton", "Back", "CreditsButton", "Back", "NewGame", "ModeChallenges",
               "SortScavenge", "S1", "Back", "SortSurvival", "S1", "Back", "Back", "ModeClassic", "ModeSurvival",
               "StartGame"},
              found);
        ASSERT_TRUE(game.WaitFor([] { return Scene::Name() == "level_survival"; }, 60));
        game.Wait(4);
        // The journal's pages, a day through, and the pause menu over it.
        for (int page = 0; page < 8; ++page) {
            for (const char* button : {"JournalOpen", "JournalNext"}) {
                if (!game.FindTarget(button)) continue;
                game.Tap(button);
                game.Wait(0.8);
                Overflowing(game, std::string("journal/") + button, found);
                break;
            }
        }
        game.TapWhenReady("Pause");
        game.Wait(0.8);
        Overflowing(game, "pause", found);
        EXPECT_THAT(found, testing::IsEmpty());
    }
}

}  // namespace
