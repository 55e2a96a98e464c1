/*
 * Plays the main menu as a player would: changing views, going back, picking a setup, answering
 * questions and starting or quitting. Each test begins with the menu scene loaded and its iris
 * open; cards are handed to the menu control, which stores the choice in the session and fills the
 * difficulty panel. An ending is first recorded as an end action and carried out seconds later, so
 * tests check EndAction at once and the scene or the quit request after a wait. Tests that change
 * settings, records or services load the scene again, so that its panels are built from the new
 * state.
 */
#include <gmock/gmock.h>

#include <map>

#include "data/cloud/Statistics.h"
#include "data/options/Settings.h"
#include "data/setups/GameSetup.h"
#include "engine/content/Assets.h"
#include "engine/net/NetworkSettings.h"
#include "engine/storage/Nrbf.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/controls/UiToggle.h"
#include "screens/common/Wrapped.h"
#include "screens/menu/ButtonPanel.h"
#include "screens/menu/ChallengeDetails.h"
#include "screens/menu/ChallengeGamePanelButton.h"
#include "screens/menu/ChallengePanel.h"
#include "screens/menu/DifficultyPanel.h"
#include "screens/menu/GamePanelButton.h"
#include "screens/menu/MenuControl.h"
#include "tests/screens/support/ScreensTest.h"

using namespace engine;

namespace {

using View = EMenuCurrentView;
using End = MenuControl::EMenuEndAction;

class MenuTest : public ScreensTest {
protected:
    void SetUp() override {
        StartGame();
        LoadScene("main_menu");
        Wait(1.5f);  // the iris opens
    }

    static MenuControl& Menu() { return Get<MenuControl>("Menu"); }
    // Panels are compared by address, so a pointer must not be kept across a load of the scene.
    static MenuPanel* Panel(std::string_view path) { return GetObject(path).Find<MenuPanel>(); }

    /// A tap on a setup's card, as its button would pass it on.
    void Choose(std::string_view card) {
        Menu().SelectGameType(&Get<GamePanelButton>(card));
        Wait(0.5f);
    }
};

TEST_F(MenuTest, ViewsChangeByNumberAndAViewWithoutAPanelKeepsTheCurrentOne) {
    EXPECT_EQ(Menu().CurrentPanel(), Panel("Menu/Start"));
    Menu().SetCurrnetMenuPanel(6);
    Wait(0.5f);
    EXPECT_EQ(Menu().CurrentPanel(), Panel("Menu/Modes"));
    // One number below the views, one above and a negative one, all without a panel.
    for (int none : {0, 11, -1}) {
        Menu().SetCurrnetMenuPanel(none);
        Wait(0.5f);
        EXPECT_EQ(Menu().CurrentPanel(), Panel("Menu/Modes")) << none;
    }
    // The panel stayed where it shows: the back key still leads on from it.
    Press(Key::Escape);
    Wait(0.5f);
    EXPECT_EQ(Menu().CurrentPanel(), Panel("Menu/Start"));
}

TEST_F(MenuTest, TheOptionsShowTheVersionOfTheBuild) {
    // The two literals are joined by the compiler, so the version macro must expand to a quoted
    // string.
    EXPECT_EQ(Get<Wrapped>("Menu/Options/Version").Text(), "v " BRINKHOLD_VERSION);
}

TEST_F(MenuTest, TheBackKeyFollowsEachPanelsWayBack) {
    // Each view number is paired with the panel that the back key should lead to.
    const std::pair<int, std::string_view> backs[] = {
        {2, "Menu/Start"},  {3, "Menu/Start"}, {4, "Menu/Start"},
        {10, "Menu/Start"}, {8, "Menu/Modes"}, {7, "Menu/Modes"},
    };
    for (const auto& [view, back] : backs) {
        Menu().SetCurrnetMenuPanel(view);
        Wait(0.5f);
        Press(Key::Escape);
        Wait(0.5f);
        EXPECT_EQ(Menu().CurrentPanel(), Panel(back)) << view;
        // Returns to the start view, so that a wrong way back in one round cannot carry over into
        // the next.
        Menu().SetCurrnetMenuPanel(1);
        Wait(0.5f);
    }
    // The difficulty panel is tried apart from the table, since here a card is chosen before it is
    // opened.
    Choose("Menu/Classic/ModeFull");
    Menu().SetCurrnetMenuPanel(5);
    Wait(0.5f);
    Press(Key::Escape);
    Wait(0.5f);
    EXPECT_EQ(Menu().CurrentPanel(), Panel("Menu/Modes"));
}

TEST_F(MenuTest, TheBackKeyOnTheStartPanelQuitsOnceAndNothingElseStartsMeanwhile) {
    Press(Key::Escape);
    // The action is set at once, while the quit itself is requested only after the wait below.
    EXPECT_EQ(Menu().EndAction(), End::EXIT_GAME);
    Press(Key::Escape);
    // Continuing, choosing and starting are all tried while the menu is ending; none may replace
    // the action already set.
    Menu().ContinueGame();
    Choose("Menu/Classic/ModeFull");
    Menu().StartGame();
    EXPECT_EQ(Menu().EndAction(), End::EXIT_GAME);
    EXPECT_EQ(Session().Setup(), nullptr) << "a choice made while the menu ends changes nothing";
    EXPECT_FALSE(World::IsQuitRequested());
    Wait(3.2f);
    EXPECT_TRUE(World::IsQuitRequested());
}

TEST_F(MenuTest, TheLeaveButtonAsksFirstAndTheBackKeyPutsTheQuestionAway) {
    Menu().AskToLeave();
    Wait(0.5f);
    EXPECT_TRUE(Menu().IsAsking());
    Press(Key::Escape);
    Wait(0.5f);
    EXPECT_FALSE(Menu().IsAsking());
    EXPECT_EQ(Menu().EndAction(), End::NONE) << "the back key answers the question, it does not quit";
    EXPECT_EQ(Menu().CurrentPanel(), Panel("Menu/Start"));

    Menu().AskToLeave();
    Wait(0.5f);
    // The confirmation of a new game belongs to the question about overwriting, so it must leave
    // this one open and start nothing.
    Menu().ConfirmNewGame();  // the answer of another question
    EXPECT_TRUE(Menu().IsAsking());
    Menu().ConfirmLeave();
    EXPECT_EQ(Menu().EndAction(), End::EXIT_GAME);
}

TEST_F(MenuTest, TheBackKeyPutsTheConsentAwayBeforeLeavingTheDifficultyPanel) {
    Menu().SetCurrnetMenuPanel(8);
    Wait(0.5f);
    Choose("Menu/Classic/ModeScenario");
    Menu().SetCurrnetMenuPanel(5);
    Wait(0.5f);
    // This opens the consent instead of starting, because the story's setup has extra information.
    Menu().StartGame();
    Wait(0.5f);
    Press(Key::Escape);
    Wait(0.5f);
    // One press closes the consent only; the panel beneath it stays current.
    EXPECT_EQ(Menu().CurrentPanel(), Panel("Menu/Difficulty"));
    Menu().StartGame();
    EXPECT_EQ(Menu().EndAction(), End::NONE) << "the consent is asked again";
}

TEST_F(MenuTest, AGameThatWouldWriteOverTheSavedOneStartsOnlyOnceThePlayerAgrees) {
    engine::NrbfWriter saved;
    // A save holding nothing but the version number is enough for the menu to ask about it.
    saved.Write(Settings::SaveVersion);
    const std::string bytes = saved.Bytes();
    // Each kind of game with a morning in the shelter writes the save on it; a run alone never does.
    struct Game {
        std::string_view card;
        EChallengeSort sort;  // of the challenges' page
        bool asks;
    };
    // The slot S1 appears twice: the sort decides which kind of challenge lands in it, so the same
    // card stands once for a game that asks and once for one that does not.
    const Game games[] = {
        {"Menu/Classic/ModeFull", EChallengeSort::NONE, true},
        {"Menu/Classic/ModeSurvival", EChallengeSort::NONE, true},
        {"Menu/Classic/ModeTutorial", EChallengeSort::NONE, true},
        {"Menu/Classic/ModeScenario", EChallengeSort::NONE, true},
        {"Menu/Challenges/Slots/S1", EChallengeSort::SURVIVAL, true},
        {"Menu/Challenges/Slots/S1", EChallengeSort::SCAVENGE, false},
        {"Menu/Classic/ModeScavenge", EChallengeSort::NONE, false},
    };
    for (const auto& [card, sort, asks] : games) {
        SCOPED_TRACE(card);
        // The save is written before the scene is loaded, and the load also gives a new menu,
        // because the round before ended with a start that blocks further choices.
        WriteData(Tags::SAVEFILE, bytes);
        LoadScene("main_menu");
        Wait(1.5f);
        Get<ChallengePanel>("Menu/Challenges").PopulateChallenges(sort, 0, ChallengePanel::CHALLENGE_SLOT_COUNT);
        Menu().SelectGameType(&Get<GamePanelButton>(card));
        Menu().SetCurrnetMenuPanel(5);
        Wait(0.5f);
        Menu().StartGame();
        // The consent comes before the question about the save, so a story has to pass it first,
        // with both switches on.
        if (Session().Setup()->IsThereExtraInfo()) {
            Get<UiToggle>("Menu/ExtraInfo/First/Switch").SetIsOn(true);
            Get<UiToggle>("Menu/ExtraInfo/Second/Switch").SetIsOn(true);
            Menu().ConfirmExtraInfo();
        }
        Wait(0.5f);
        EXPECT_EQ(Menu().IsAsking(), asks);
        // A run alone starts straight away although a save is there.
        if (!asks) {
            EXPECT_EQ(Menu().EndAction(), End::START_GAME);
            continue;
        }
        EXPECT_EQ(Menu().EndAction(), End::NONE);
        // Closing the question is the refusal: the game does not start and the menu stays usable.
        Menu().CloseQuestion();
        Wait(0.5f);
        Menu().StartGame();
        // Called for every card that asks. Where there is no extra information it has no consent
        // to answer, and it must not start the game past the open question.
        Menu().ConfirmExtraInfo();
        Wait(0.5f);
        EXPECT_EQ(Menu().EndAction(), End::NONE) << "keeping it once asks again the next time";
        Menu().ConfirmNewGame();
        EXPECT_EQ(Menu().EndAction(), End::START_GAME);
        // Agreeing only permits the overwriting; the file still holds the same bytes after the
        // start has been accepted.
        EXPECT_EQ(ReadData(Tags::SAVEFILE), bytes) << "the save stays until the new game's first morning";
    }
}

TEST_F(MenuTest, DifficultyStepsWrapAndShowTheirCaption) {
    Choose("Menu/Classic/ModeFull");
    EXPECT_EQ(Session().Difficulty(), EGameDifficulty::NORMAL);
    std::vector<EGameDifficulty> down, up;
    // Three steps go once round: forwards from NORMAL to EASY, HARD and NORMAL again, and
    // backwards through HARD and EASY. Both loops therefore end where they began.
    for (int i = 0; i < 3; ++i) {
        Menu().SetNextGameDifficulty();
        down.push_back(Session().Difficulty());
    }
    for (int i = 0; i < 3; ++i) {
        Menu().SetPrevGameDifficulty();
        up.push_back(Session().Difficulty());
    }
    using enum EGameDifficulty;
    EXPECT_THAT(down, testing::ElementsAre(EASY, HARD, NORMAL));
    EXPECT_THAT(up, testing::ElementsAre(HARD, EASY, NORMAL));
    // Back at NORMAL, its caption is the one shown and that of the last other step is hidden.
    EXPECT_TRUE(GetObject("Menu/Difficulty/DifficultyChoice/Normal").IsActive());
    EXPECT_FALSE(GetObject("Menu/Difficulty/DifficultyChoice/Hard").IsActive());

    // The description is the setup's own, whichever difficulty is chosen.
    const std::string description = Get<Wrapped>("Menu/Difficulty/Description").Text();
    EXPECT_EQ(description.substr(0, 12), "A race again");
    for (int i = 0; i < 3; ++i) {
        Menu().SetPrevGameDifficulty();
        EXPECT_EQ(Get<Wrapped>("Menu/Difficulty/Description").Text(), description) << i;
    }

    // The choice starts on DAD; one step forwards and one back return to it.
    Menu().SetNextCharacter();
    EXPECT_EQ(Session().Character(), ECharacter::MOM);
    Menu().SetPrevCharacter();
    EXPECT_EQ(Session().Character(), ECharacter::DAD);
}

TEST_F(MenuTest, EachSetupShowsTheRowsOfItsKind) {
    Choose("Menu/Classic/ModeSurvival");
    // Choosing a card is enough to switch the rows, even though the difficulty panel itself has
    // not been opened.
    EXPECT_TRUE(GetObject("Menu/Difficulty/RowsSurvival").IsActive());
    EXPECT_FALSE(GetObject("Menu/Difficulty/ParentChoice").IsActive());
    auto& rows = Get<DifficultyDataPanel>("Menu/Difficulty/RowsSurvival");
    // The playing parent counts in the family.
    EXPECT_EQ(rows.GetValue("FamilyMembers"), "2 - 4");
    EXPECT_EQ(rows.GetValue("FoodCollected"), "3 - 5");

    Choose("Menu/Classic/ModeTutorial");
    // The tutorial leaves neither the difficulty nor the parent to choose.
    EXPECT_FALSE(GetObject("Menu/Difficulty/DifficultyChoice").IsActive());
    EXPECT_FALSE(GetObject("Menu/Difficulty/ParentChoice").IsActive());

    Choose("Menu/Classic/ModeFull");
    EXPECT_TRUE(GetObject("Menu/Difficulty/RowsFull").IsActive());
    EXPECT_TRUE(GetObject("Menu/Difficulty/ParentChoice").IsActive());
    EXPECT_EQ(Get<DifficultyDataPanel>("Menu/Difficulty/RowsFull").GetValue("RunTime"), "60 s");

    // A story has the difficulty and the parent to choose, and none of the three kinds of rows.
    Choose("Menu/Classic/ModeScenario");
    for (const char* rows : {"RowsFull", "RowsScavenge", "RowsSurvival"})
        EXPECT_FALSE(GetObject(std::string("Menu/Difficulty/") + rows).IsActive()) << rows;
    EXPECT_TRUE(GetObject("Menu/Difficulty/DifficultyChoice").IsActive());
    EXPECT_TRUE(GetObject("Menu/Difficulty/ParentChoice").IsActive());
}

TEST_F(MenuTest, AFullGameStartsInOneOfItsHousesWithItsTimes) {
    // The three houses are written as empty scenes, so the change at the end opens one of them
    // without building its content.
    for (const char* house : {"house_1", "house_2", "house_3"})
        WriteContent(std::string("scenes/") + house + ".yaml", "[]");
    Choose("Menu/Classic/ModeFull");
    // One step forwards from NORMAL is EASY, whose run lasts 90 seconds.
    Menu().SetNextGameDifficulty();  // easy
    Menu().StartGame();
    EXPECT_EQ(Menu().EndAction(), End::START_GAME);
    EXPECT_EQ(Session().GetGameTime(), 90);
    EXPECT_EQ(Session().GetPrepareTime(), 20);
    Wait(3.5f);
    // Which house is picked is left open, so any of the three will do; the last check then
    // compares the opened scene with the loader's own pick.
    EXPECT_THAT(Loader().NextLevelName(), testing::MatchesRegex("house_[123]"));
    Wait(3);
    EXPECT_EQ(Scene::Name(), Loader().NextLevelName());
}

TEST_F(MenuTest, ASetupWithExtraInformationStartsOnlyOnConsent) {
    // Turned off beforehand so that the second switch starts off and the end of the test can see
    // the option come on.
    Settings::Data()->SetDataLogging(false);
    Choose("Menu/Classic/ModeScenario");
    Menu().StartGame();
    Wait(0.5f);
    EXPECT_EQ(Menu().EndAction(), End::NONE);
    EXPECT_EQ(Get<Wrapped>("Menu/ExtraInfo/Text").Text(),
              "<b>This story keeps a diary of your run.</b>\n<b>The diary stays on this device.</b>\n\n"
              "You can turn \"Keep play diaries\" off in the options at any time.\n\n");
    // The second switch is the option that it names, and Start looks usable only once both are on.
    EXPECT_EQ(Get<Wrapped>("Menu/ExtraInfo/Second/Caption").Text(), "Keep play diaries");
    const auto& confirm = Get<UiButton>("Menu/ExtraInfo/Confirm");
    EXPECT_FALSE(Get<UiToggle>("Menu/ExtraInfo/Second/Switch").IsOn());
    EXPECT_FALSE(confirm.IsInteractable());

    // The consent is already open here, so this start must not be taken as an answer to it.
    Menu().StartGame();
    Menu().ConfirmExtraInfo();
    EXPECT_EQ(Menu().EndAction(), End::NONE) << "neither a second start nor a confirm without consent";

    Get<UiToggle>("Menu/ExtraInfo/First/Switch").SetIsOn(true);
    // One switch alone is not enough for the button.
    EXPECT_FALSE(confirm.IsInteractable());
    Get<UiToggle>("Menu/ExtraInfo/Second/Switch").SetIsOn(true);
    EXPECT_TRUE(confirm.IsInteractable());
    Menu().ConfirmExtraInfo();
    EXPECT_EQ(Menu().EndAction(), End::START_GAME);
    // Agreeing switches the option itself on, so it holds beyond this one game.
    EXPECT_TRUE(Settings::Data()->DataLogging()) << "the diary that the player agreed to is kept";
}

TEST_F(MenuTest, ChallengesFillPagesOfTwelveNewestFirst) {
    auto& panel = Get<ChallengePanel>("Menu/Challenges");
    // Fourteen challenges make a full page of twelve and a second page of two, which is why S2 is
    // filled there and S3 has no setup.
    ASSERT_EQ(panel.GetChallenges().size(), 14u);
    // The highest version comes first.
    EXPECT_EQ(panel.GetChallenges().front()->Version(), 1214);
    EXPECT_TRUE(GetObject("Menu/Challenges/Next").IsActive());
    EXPECT_FALSE(GetObject("Menu/Challenges/Previous").IsActive());

    panel.NextChallenges();
    EXPECT_FALSE(GetObject("Menu/Challenges/Next").IsActive());
    EXPECT_TRUE(GetObject("Menu/Challenges/Previous").IsActive());
    EXPECT_NE(Get<ChallengeGamePanelButton>("Menu/Challenges/Slots/S2").GetGameSetup(), nullptr);
    EXPECT_EQ(Get<ChallengeGamePanelButton>("Menu/Challenges/Slots/S3").GetGameSetup(), nullptr);

    panel.PopulateChallengesScavenge();
    panel.PrevChallenges();
    int scavenge = 0;
    for (int slot = 1; slot <= 12; ++slot) {
        // A slot past the end of the list has a null setup, hence the test for it before the type
        // is read.
        const auto& setup =
            Get<ChallengeGamePanelButton>("Menu/Challenges/Slots/S" + std::to_string(slot)).GetGameSetup();
        if (setup && setup->GameType() == EGameType::CHALLENGE_SCAVENGE) ++scavenge;
    }
    // That sort puts its own kind last, and the page buttons show every kind: six survival ones, then six of the eight.
    EXPECT_EQ(scavenge, 6);
}

TEST_F(MenuTest, AChallengeThatIsNoLongerShownKeepsItsRecordInTheCloudStatistics) {
    auto& panel = Get<ChallengePanel>("Menu/Challenges");
    // This refers to the setup itself and not to a copy, so switching it off below is seen by the
    // panel when it sorts again.
    GameSetup& gone = *panel.GetChallenges().front();
    // Both records are written under keys made from the setup's name, so the time can be looked
    // for later by the same key.
    Player().SetRecord(Profile::GetChallengeDoneRecordId(gone.Name()), 1);
    Player().SetRecord(Profile::GetChallengeDoneTimeRecordId(gone.Name()), 41.5f);
    // The field is reached by its name through the type's member table.
    TypeOf<GameSetup>().FindMember("_enabled")->Set(InstanceOf(gone), false);

    // Switched off, it sorts last, where the second page looks past it.
    panel.PopulateChallengesNewest();
    panel.NextChallenges();
    // The records are gathered after the page has changed, when the challenge is no longer among
    // those shown.
    const Statistics records = Player().GetLocalExistingRecords();
    EXPECT_TRUE(std::ranges::any_of(
        records, [&](const auto& record) { return record.key == Profile::GetChallengeDoneTimeRecordId(gone.Name()); }));
}

TEST_F(MenuTest, AScavengeChallengeShowsItsPrizeAndWhoWearsItAndASurvivalChallengeItsAuthoredNote) {
    // Puts a given setup into the first slot by hand and chooses it, so the test does not depend
    // on the page or order in which the panel would list it.
    const auto choose = [this](const std::string& setup) {
        auto& slot = Get<ChallengeGamePanelButton>("Menu/Challenges/Slots/S1");
        slot.SetGameSetup(Assets::Load<GameSetup>("DLC/Setups/Challenge/" + setup));
        Choose("Menu/Challenges/Slots/S1");
    };
    const std::string scavenge = "Menu/Difficulty/ChallengeScavenge";
    const std::string survival = "Menu/Difficulty/ChallengeSurvival";
    // Reads the sprite names of the icons in the order in which the panel holds them.
    const auto wearers = [this](const std::string& panel) {
        std::vector<std::string> targets;
        for (const auto& icon : Get<ChallengeDifficultyDataPanel>(panel).Targets())
            targets.push_back(icon->GetObject().Find<UiImage>()->SpriteName());
        return targets;
    };

    choose("Scavenge/Armed");
    EXPECT_TRUE(GetObject(scavenge).IsActive());
    EXPECT_FALSE(GetObject(survival).IsActive());
    EXPECT_EQ(Get<Wrapped>(scavenge + "/Reward").Text(), "Prize: Two colanders, worn by:");
    EXPECT_THAT(wearers(scavenge), testing::ElementsAre("icon_dad", "icon_son"));
    // Chosen again, it shows its icons once.
    choose("Scavenge/Armed");
    // A panel that added icons without taking away the old ones would hold four here.
    EXPECT_EQ(wearers(scavenge).size(), 2u);

    choose("Survival/Family");
    EXPECT_TRUE(GetObject(survival).IsActive());
    EXPECT_FALSE(GetObject(scavenge).IsActive());
    // Nothing of the scavenge challenge shown just before may turn up in the survival panel.
    EXPECT_TRUE(wearers(survival).empty());
    EXPECT_TRUE(Get<ChallengeDifficultyDataPanel>(survival).CollectedItems().empty());
    EXPECT_THAT(Get<Wrapped>(survival + "/Note").Text(), testing::StartsWith("To win,"));
}

TEST_F(MenuTest, TheRatioOfWonGamesIsAWholePerCent) {
    // The arguments are games won and games lost: 3 of 4 is 75, and 1 of 3 is 33 without its
    // fraction. With no games there is nothing to divide by, so words take the place of a number.
    EXPECT_EQ(MenuControl::GetRatio(3, 1), "75");
    EXPECT_EQ(MenuControl::GetRatio(1, 2), "33");
    EXPECT_EQ(MenuControl::GetRatio(0, 0), "not yet");
}

TEST_F(MenuTest, InJapaneseOnlyTheNewGameAndContinueButtonsMoveOverToMakeRoom) {
    // Collects the horizontal position of each child of the start panel by name. The names must
    // differ, or one button would hide another in the map.
    const auto lefts = [] {
        std::map<std::string, float> x;
        for (const Object* button : GetObject("Menu/Start").Children())
            x[button->Name()] = button->Find<UiRect>()->AnchoredPosition().x;
        return x;
    };
    const std::map<std::string, float> english = lefts();
    // The language is set before the load, so the menu is laid out for it from the start.
    Settings::Data()->SelectLanguage("JA");
    LoadScene("main_menu");
    Wait(1.5f);
    const std::map<std::string, float> japanese = lefts();
    // Checked first, because the loop goes through the English names and would not notice an extra
    // Japanese button.
    ASSERT_EQ(japanese.size(), english.size());
    for (const auto& [name, x] : english) {
        // The two named buttons move 80 to the right and the others must not move at all.
        const float shift = name == "NewGame" || name == "ContinueGame" ? 80 : 0;
        EXPECT_EQ(japanese.at(name), x + shift) << name;
    }
}

TEST_F(MenuTest, TheRecordsWriteSoupAndWaterAsPlainNumbersOfUpToSevenDigits) {
    Profile& player = Settings::Data()->PlayerProfile();
    // The records are set before the load because the page's lines are read only after the scene
    // has been built again.
    player.SetRecord("WaterConsumed", 12.25f);
    player.SetRecord("SoupConsumed", 1234567.9f);
    LoadScene("main_menu");
    Wait(1.5f);
    const std::string& lines = Get<Wrapped>("Menu/Records/Lines").Text();
    EXPECT_THAT(lines, testing::HasSubstr("Water drunk: 12.25\n"));
    // Seven digits leave no room for the fraction, so 1234567.9 is rounded up.
    EXPECT_THAT(lines, testing::HasSubstr("Soup eaten: 1234568\n"));
}

TEST_F(MenuTest, ButtonsThatLeadNowhereAreShownOutOfUseAndTheStorePagesSayWhy) {
    // A fresh data folder has no game to carry on.
    const auto& carryOn = Get<UiButton>("Menu/Start/ContinueGame");
    EXPECT_FALSE(carryOn.IsInteractable());
    // Calls the panel's callback directly, as if a game to carry on had been found, so no save
    // file is needed.
    Get<ButtonPanel>("Menu/Start").onCanBeLoaded(true);
    EXPECT_TRUE(carryOn.IsInteractable());

    // This build sets up no store pages unless its environment gives them.
    EXPECT_FALSE(Get<UiButton>("Menu/OurGames/Starwhit").IsInteractable());
    EXPECT_FALSE(Get<UiButton>("Menu/OurGames/Quillmoor").IsInteractable());
    EXPECT_TRUE(GetObject("Menu/OurGames/NoPages").IsActive());

    // Both pages are set before the load below, after which the buttons work and the note that
    // explains their absence is hidden.
    Service<NetworkSettings>().otherGameStorePage = "https://example.org/starwhit";
    Service<NetworkSettings>().makerStorePage = "https://example.org/quillmoor";
    LoadScene("main_menu");
    Wait(1.5f);
    EXPECT_TRUE(Get<UiButton>("Menu/OurGames/Starwhit").IsInteractable());
    EXPECT_TRUE(Get<UiButton>("Menu/OurGames/Quillmoor").IsInteractable());
    EXPECT_FALSE(GetObject("Menu/OurGames/NoPages").IsActive());
}

}  // namespace
