// The menus played by taps alone, as a player would, on the real game.
#include <gmock/gmock.h>

#include "data/options/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/services/ServiceScreen.h"
#include "engine/storage/Preferences.h"
#include "screens/menu/RatePanel.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Driver.h"

using namespace engine;

namespace {

class MenuPlay : public testing::Test {
protected:
    GameOptions Options() { return {.window = Driver::Offscreen(), .dataFolder = data.Path()}; }

    /// Reaches the menu through the start-up, the maker's mark and the loading screen.
    static void ToMenu(Driver& game) {
        game.Until("main_menu", 40);
        game.Wait(1.5);
    }

    /// Changes one option and applies it, which reloads the menu.
    static void ApplyOption(Driver& game, std::string_view control) {
        game.TapWhenReady("Options");
        game.TapWhenReady(control);
        game.TapWhenReady("Apply");
        game.Until("main_menu", 5);
        game.Wait(3);
    }

    static void Back(Driver& game) {
        game.PressKey(Key::Escape);
        game.Wait(0.6);
    }

    TempFolder data;
};

TEST_F(MenuPlay, TapsReachEveryPanelAndComeBack) {
    Driver game(Options());
    ToMenu(game);
    const std::pair<const char*, const char*> visits[] = {
        {"Options", "Turning speed"},
        {"RecordsButton", "Runs that made it"},
        {"CreditsButton", "Quillmoor team"},
        {"OurGamesButton", "Starwhit"},
    };
    for (const auto& [button, shown] : visits) {
        game.TapWhenReady(button);
        game.Wait(0.6);
        EXPECT_TRUE(game.Shows(shown)) << button;
        game.TapWhenReady("Back");
        game.Wait(0.6);
        EXPECT_TRUE(game.Shows("New game")) << button;
    }

    game.TapWhenReady("NewGame");
    game.TapWhenReady("ModeChallenges");
    game.Wait(0.6);
    EXPECT_TRUE(game.Shows("Party of one"));
    game.TapWhenReady("Next");
    game.Wait(0.2);
    EXPECT_TRUE(game.Shows("Pack for a picnic") || game.Shows("Picnic basket"));
    game.TapWhenReady("SortSurvival");
    game.TapWhenReady("S1");
    game.Wait(0.6);
    EXPECT_TRUE(game.Shows("Go!"));
    Back(game);  // the difficulty panel leads back to the list that it was opened from
    EXPECT_TRUE(game.Shows("Best times"));
    Back(game);
    game.TapWhenReady("ModeClassic");
    game.TapWhenReady("ModeSurvival");
    game.Wait(0.6);
    EXPECT_TRUE(game.Shows("Bottles of water"));
    game.TapWhenReady("Difficulty/Back");
    game.Wait(0.6);
    EXPECT_TRUE(game.Shows("Housewarming"));
    Back(game);
    Back(game);
    EXPECT_TRUE(game.Shows("New game"));
    EXPECT_EQ(game.TakeStats().errors, 0);
}

TEST_F(MenuPlay, DoubleTapsStartOneGameAndTheGameOpensThroughTheLoader) {
    Driver game(Options());
    ToMenu(game);
    game.TapWhenReady("NewGame");
    game.TapWhenReady("ModeClassic");
    game.TapWhenReady("ModeFull");
    game.TapWhenReady("StartGame");
    game.Tap("StartGame");
    game.PressKey(Key::Escape);
    game.Until("loading", 10);
    EXPECT_TRUE(game.WaitFor([] { return Scene::Name().starts_with("house_"); }, 30));
}

TEST_F(MenuPlay, AppliedAndResetOptionsOutliveARestartAndRejectedOnesDoNot) {
    {
        Driver game(Options());
        ToMenu(game);
        ApplyOption(game, "SkipIntro/Switch");
        game.TapWhenReady("Options");
        game.TapWhenReady("DisableFlashes/Switch");
        game.Wait(0.2);
        EXPECT_TRUE(Settings::Data()->DisableFlashes());
        game.TapWhenReady("Reject");
        game.Wait(4);  // the file is read back a key at a time
        EXPECT_FALSE(Settings::Data()->DisableFlashes());
    }
    {
        Driver game(Options());
        game.Until("main_menu", 40);
        EXPECT_TRUE(Settings::Data()->SkipIntro());
        EXPECT_FALSE(Settings::Data()->DisableFlashes());
        game.Wait(1.5);
        game.TapWhenReady("Options");
        game.TapWhenReady("Reset");
        game.Until("main_menu", 5);
        game.Wait(3);
        EXPECT_FALSE(Settings::Data()->SkipIntro());
    }
    Driver game(Options());
    game.Until("main_menu", 40);
    EXPECT_FALSE(Settings::Data()->SkipIntro()) << "a reset outlives a restart too";
}

TEST_F(MenuPlay, TheServicesScreensSpeakALanguageChosenInTheOptions) {
    Driver game(Options());
    ToMenu(game);
    ApplyOption(game, "Language/Next");
    game.TapWhenReady("RecordsButton");
    game.TapWhenReady("Badges");
    const engine::ServiceScreen& screen = engine::Service<engine::ServiceScreen>();
    ASSERT_TRUE(screen.IsShown());
    EXPECT_THAT(screen.Title(), testing::StartsWith("実績"));
    const std::string& firstTitle = screen.Rows().at(0).label;
    EXPECT_TRUE(std::ranges::none_of(firstTitle, [](unsigned char c) { return std::isalpha(c); })) << firstTitle;
    EXPECT_THAT(screen.Buttons(), testing::Contains(testing::Field(&engine::ServiceScreen::Button::text, "閉じる")));
}

TEST_F(MenuPlay, ThreeWinsBringTheRatingRequestOnce) {
    Driver game(Options());
    Service<Preferences>().SetInt(AskForRatingManager::TOTAL_WINS_PREFNAME, 3);
    AskForRatingManager::SetShouldCheckAskConditions(true);
    ToMenu(game);
    game.Wait(2);
    EXPECT_EQ(Service<Preferences>().GetInt(RatePanel::CAN_ASK_FOR_RATING_PREFNAME, 1), 0);
    EXPECT_EQ(Service<Preferences>().GetInt(AskForRatingManager::TOTAL_WINS_PREFNAME), 0);
    EXPECT_EQ(Service<Preferences>().GetInt(AskForRatingManager::QUESTIONS_COUNT_PREFNAME), 1);
    EXPECT_TRUE(game.Shows("New game")) << "the menu stays usable after the request";
}

TEST_F(MenuPlay, TheConclusionLeadsBackToTheMenuOnATap) {
    Driver game(Options());
    ToMenu(game);
    game.Load("conclusion");
    game.Wait(2);
    game.Tap(Vec2{640, 360});
    game.Until("main_menu", 10);
}

}  // namespace
