// The menus played by taps alone, as a player would, on the real game.
#include <gmock/gmock.h>

#include "data/Tags.h"
#include "data/options/Settings.h"
#include "data/session/GameSessionData.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/services/ServiceScreen.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "screens/menu/RatePanel.h"
#include "tests/play/JournalPlay.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

using namespace engine;

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with a folder of its own.
// Drivers made one after another within a test share that folder, which is how a restart is
// played.
class MenuPlay : public testing::Test {
protected:
    GameOptions Options() { return {.window = Driver::Offscreen(), .dataFolder = data.Path()}; }

    /// Reaches the menu through the start-up, the maker's mark and the loading screen.
    static void ToMenu(Driver& game) {
        // The scene's name alone does not mean that the panel has settled, hence the wait after
        // it.
        game.Until("main_menu", 40);
        game.Wait(1.5);
    }

    /// Changes one option and applies it, which reloads the menu.
    static void ApplyOption(Driver& game, std::string_view control) {
        // Expects the menu's first panel to be open. The scene is called main_menu before the
        // reload as well as after it, so Until may be satisfied by the old menu; the wait after it
        // gives the new one time to come up.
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

    // A path joined to one that begins with a slash drops its left side, so the tag's first
    // character is cut off to stay inside the test's folder. The result is the file's bytes, or
    // nothing when it cannot be read, so two calls can be compared to see whether the save has
    // changed.
    std::optional<std::string> SavedGame() const {
        return ReadFile(data.Path() / std::string_view(Tags::SAVEFILE).substr(1), GameSessionData::MOST_SAVE_BYTES);
    }

    // As a member it outlives the drivers, which are locals of the test bodies, so the folder is
    // still there while a game shuts down.
    TempFolder data;
};

TEST_F(MenuPlay, TapsReachEveryPanelAndComeBack) {
    Driver game(Options());
    ToMenu(game);
    // Each button is paired with a text that its panel must show.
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
        // Seeing the first panel's text again proves that Back closed the panel, so the next
        // button can be reached.
        EXPECT_TRUE(game.Shows("New game")) << button;
    }

    game.TapWhenReady("NewGame");
    game.TapWhenReady("ModeChallenges");
    game.Wait(0.6);
    EXPECT_TRUE(game.Shows("Party of one"));
    game.TapWhenReady("Next");
    game.Wait(0.2);
    // Either text will do here.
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
    // The parent's name singles out the difficulty panel's own Back, where the bare name could
    // match another panel's.
    game.TapWhenReady("Difficulty/Back");
    game.Wait(0.6);
    EXPECT_TRUE(game.Shows("Housewarming"));
    // Two steps back, one for each panel opened since the first: the mode's list and the choice of
    // modes.
    Back(game);
    Back(game);
    EXPECT_TRUE(game.Shows("New game"));
    EXPECT_EQ(game.TakeStats().errors, 0);
}

TEST_F(MenuPlay, InJapaneseTheStartPanelsCaptionsKeepClearOfTheirButtonsRims) {
    // Written out in place of Options(), because the locale has to be set before the game starts.
    Driver game(GameOptions{.window = Driver::Offscreen(), .dataFolder = data.Path(), .locale = "ja_JP"});
    ToMenu(game);
    // The rims are printed with rivets a tenth of the way in; a caption stays within the part between them.
    constexpr float MOST_OF_THE_WIDTH = 0.8f;
    const std::vector<Driver::Text> texts = game.Texts();
    for (const char* name : {"NewGame", "Options", "RecordsButton", "CreditsButton", "OurGamesButton", "ExitGame"}) {
        const auto button = game.FindTarget(name);
        ASSERT_TRUE(button) << name;
        // The caption is found by its path, as the child of this very button, so an equal text
        // elsewhere on the screen cannot be taken for it.
        const auto caption = std::ranges::find(texts, button->path + "/Caption", &Driver::Text::path);
        ASSERT_NE(caption, texts.end()) << name;
        // A button 200 wide allows a caption of up to 160.
        EXPECT_LE(caption->rect.width, MOST_OF_THE_WIDTH * button->rect.width) << caption->text;
    }
}

TEST_F(MenuPlay, TheLeaveButtonAsksBeforeTheGameCloses) {
    Driver game(Options());
    ToMenu(game);
    game.TapWhenReady("ExitGame");
    game.Wait(0.6);
    EXPECT_TRUE(game.Shows("Leave the game for now?"));
    game.TapWhenReady("LeaveQuestion/No");
    // As long as the wait after Yes below, so a quit that No had set off would have shown by now.
    game.Wait(4);
    EXPECT_FALSE(World::IsQuitRequested());
    game.TapWhenReady("ExitGame");
    game.TapWhenReady("LeaveQuestion/Yes");
    game.Wait(4);
    EXPECT_TRUE(World::IsQuitRequested());
}

TEST_F(MenuPlay, ASavedGameSurvivesEveryWayOfStartingAnotherUntilThePlayerAgrees) {
    Driver game(Options());
    RunCommands(game, IntoTheShelter());
    // Plays up to a morning so that there is a save; its bytes are what the later comparisons are
    // held against.
    PlayDayInTheJournal(game);
    const std::optional<std::string> saved = SavedGame();
    ASSERT_TRUE(saved) << "the morning was not saved";

    // The taps from the start panel to a game's Go!, and whether the run alone is all that it is.
    struct Way {
        std::vector<std::string_view> taps;
        // False unless given, so the ways listed with taps alone are those that must ask before
        // writing over the save.
        bool isRunOnly = false;
    };
    const Way ways[] = {
        {{"ModeClassic", "ModeFull"}},
        {{"ModeClassic", "ModeSurvival"}},
        {{"ModeClassic", "ModeTutorial"}},
        {{"ModeClassic", "ModeScenario"}},
        {{"ModeChallenges", "SortSurvival", "S1"}},
        {{"ModeChallenges", "SortScavenge", "S1"}, true},
        {{"ModeClassic", "ModeScavenge"}, true},
    };
    // Go!, and the consent where the game asks for one: its switches stay on once set.
    const auto start = [&game](bool setSwitches) {
        game.TapWhenReady("StartGame");
        game.Wait(0.6);
        // The consent's Start takes a tap only once both switches are on.
        if (!game.FindTarget("ExtraInfo/First/Switch")) return;
        // A second tap would turn a switch off again, so a repeated start from the same panel
        // passes false.
        if (setSwitches) {
            for (const char* consent : {"First/Switch", "Second/Switch"}) game.TapWhenReady(consent);
        }
        game.TapWhenReady("ExtraInfo/Confirm");
        game.Wait(0.6);
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.taps.back());
        // Each way starts from a freshly loaded menu, whatever scene or open panel the way before
        // it left behind.
        game.Load("main_menu");
        game.Wait(1.5);
        ASSERT_TRUE(game.FindTarget("ContinueGame")) << "the saved game cannot be carried on";
        game.TapWhenReady("NewGame");
        for (const std::string_view tap : way.taps) game.TapWhenReady(tap);
        start(true);
        if (way.isRunOnly) {
            // A run alone never reaches a morning, so it never writes over the save and asks nothing.
            EXPECT_FALSE(game.Shows("writes over it"));
            // Waiting for the house proves that the run really began. The save is compared with
            // the first one again after the loop, which covers these ways too.
            EXPECT_TRUE(game.WaitFor([] { return Scene::Name().starts_with("house_"); }, 20));
            continue;
        }
        EXPECT_TRUE(game.Shows("writes over it"));
        // Kept once by its button, and once by the back key.
        game.TapWhenReady("NewGameQuestion/No");
        // No has led back to the panel with Go!, so the start is repeated without choosing the
        // mode again.
        start(false);
        EXPECT_TRUE(game.Shows("writes over it"));
        game.PressKey(Key::Escape);
        // A start that went ahead in spite of the back key would have time to leave the menu
        // before the scene and the save are checked.
        game.Wait(4);
        EXPECT_FALSE(game.Shows("writes over it"));
        EXPECT_EQ(Scene::Name(), "main_menu");
        EXPECT_EQ(SavedGame(), saved);
    }

    // Agreed to, the new game goes ahead, and its first morning writes its own save.
    game.Load("main_menu");
    game.Wait(1.5);
    for (const char* tap : {"NewGame", "ModeChallenges", "SortSurvival", "S1", "StartGame", "NewGameQuestion/Yes"})
        game.TapWhenReady(tap);
    // PlayDayInTheJournal uses the scene's SurvivalControl without checking that it was found, so
    // the test must stop here if the shelter never opens.
    ASSERT_TRUE(game.WaitFor([] { return Scene::Name() == "level_survival"; }, 30));
    EXPECT_EQ(SavedGame(), saved) << "nothing is written before the morning";
    PlayDayInTheJournal(game);
    EXPECT_NE(SavedGame(), saved);
    EXPECT_EQ(game.TakeStats().errors, 0);
}

TEST_F(MenuPlay, DoubleTapsStartOneGameAndTheGameOpensThroughTheLoader) {
    Driver game(Options());
    ToMenu(game);
    game.TapWhenReady("NewGame");
    game.TapWhenReady("ModeClassic");
    game.TapWhenReady("ModeFull");
    game.TapWhenReady("StartGame");
    // Tap does not wait for the button to be ready, so this one and the back key fall while the
    // first tap's start is under way.
    game.Tap("StartGame");
    game.PressKey(Key::Escape);
    // The loader is awaited before the house, so a game that skipped it would fail here.
    game.Until("loading", 10);
    EXPECT_TRUE(game.WaitFor([] { return Scene::Name().starts_with("house_"); }, 30));
}

TEST_F(MenuPlay, AppliedAndResetOptionsOutliveARestartAndRejectedOnesDoNot) {
    {
        // The braces end this driver before the next one is built, so the next game knows only
        // what was written to the folder.
        Driver game(Options());
        ToMenu(game);
        ApplyOption(game, "SkipIntro/Switch");
        game.TapWhenReady("Options");
        game.TapWhenReady("DisableFlashes/Switch");
        game.Wait(0.2);
        // The switch takes effect before Apply, so Reject has a real change to undo.
        EXPECT_TRUE(Settings::Data()->DisableFlashes());
        game.TapWhenReady("Reject");
        game.Wait(4);  // the file is read back a key at a time
        EXPECT_FALSE(Settings::Data()->DisableFlashes());
    }
    {
        Driver game(Options());
        game.Until("main_menu", 40);
        EXPECT_TRUE(Settings::Data()->SkipIntro());
        // The rejected change is looked for again after the restart, since it could have been
        // undone in memory and still have been written.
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
    // One step from the starting language must land on Japanese, as the strings expected below
    // show; a language added between the two would need another step.
    ApplyOption(game, "Language/Next");
    game.TapWhenReady("RecordsButton");
    game.TapWhenReady("Badges");
    const engine::ServiceScreen& screen = engine::Service<engine::ServiceScreen>();
    ASSERT_TRUE(screen.IsShown());
    EXPECT_THAT(screen.Title(), testing::StartsWith("実績"));
    const std::string& firstTitle = screen.Rows().at(0).label;
    // An ASCII letter would mean that the title was left untranslated. The parameter is unsigned
    // because isalpha is undefined for negative values, which the bytes of Japanese text become
    // where char is signed.
    EXPECT_TRUE(std::ranges::none_of(firstTitle, [](unsigned char c) { return std::isalpha(c); })) << firstTitle;
    EXPECT_THAT(screen.Buttons(), testing::Contains(testing::Field(&engine::ServiceScreen::Button::text, "閉じる")));
    // Every row shows its badge, as the records page draws it, and an unlock is told over the game with its own.
    for (const engine::ServiceScreen::Row& row : screen.Rows()) {
        EXPECT_TRUE(row.picture.sheet && row.picture.sheet->Find(row.picture.name)) << row.label;
    }
    // Closes the service's screen first, so that the notice is told over the game.
    game.PressKey(Key::Escape);
    Settings::Data()->PlayerProfile().UnlockAchievement("ACH_CAT");
    game.Frames(2);
    // Stops the test on a null notice, which the lines below would dereference.
    ASSERT_NE(screen.CurrentNotice(), nullptr);
    EXPECT_EQ(screen.CurrentNotice()->line, "実績を解除しました");
    EXPECT_TRUE(screen.CurrentNotice()->picture.sheet);
}

TEST_F(MenuPlay, ThreeWinsBringTheRatingRequestOnce) {
    Driver game(Options());
    // The wins and the flag are set before the menu opens, so that they are in place when it comes
    // up.
    Service<Preferences>().SetInt(AskForRatingManager::TOTAL_WINS_PREFNAME, 3);
    AskForRatingManager::SetShouldCheckAskConditions(true);
    ToMenu(game);
    game.Wait(2);
    // The fallback is 1, so a 0 here must have been written by the request; a missing key would
    // fail.
    EXPECT_EQ(Service<Preferences>().GetInt(RatePanel::CAN_ASK_FOR_RATING_PREFNAME, 1), 0);
    // The wins are used up by asking, so the same three cannot bring the request again.
    EXPECT_EQ(Service<Preferences>().GetInt(AskForRatingManager::TOTAL_WINS_PREFNAME), 0);
    EXPECT_EQ(Service<Preferences>().GetInt(AskForRatingManager::QUESTIONS_COUNT_PREFNAME), 1);
    EXPECT_TRUE(game.Shows("New game")) << "the menu stays usable after the request";
}

TEST_F(MenuPlay, TheConclusionLeadsBackToTheMenuOnATap) {
    Driver game(Options());
    ToMenu(game);
    // Loaded directly, with no game played before it, so the conclusion must also bear an empty
    // session.
    game.Load("conclusion");
    game.Wait(2);
    game.Tap(Vec2{640, 360});
    game.Until("main_menu", 10);
}

}  // namespace
