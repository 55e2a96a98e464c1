// Choosing a setup, its difficulty and the playing parent, and starting the game.
#include "data/items/Item.h"
#include "data/options/Settings.h"
#include "data/setups/GameSetup.h"
#include "data/text/Localization.h"
#include "data/text/TextCollection.h"
#include "engine/text/Format.h"
#include "engine/ui/controls/UiToggle.h"
#include "screens/common/Wrapped.h"
#include "screens/loading/Loading.h"
#include "screens/menu/ChallengeDetails.h"
#include "screens/menu/ChallengePanel.h"
#include "screens/menu/DifficultyPanel.h"
#include "screens/menu/DifficultyRows.h"
#include "screens/menu/GamePanelButton.h"
#include "screens/menu/MenuControl.h"
#include "screens/menu/SimplePanels.h"

using namespace engine;

namespace {

// The session may be missing, so this can be null; callers test it before use, or test
// ChosenSetup(), which is non-null only when the session is.
GameSessionData* Session() {
    return GameSessionData::Instance().Get();
}

/// The session's setup, when there is a session and it has one.
GameSetup* ChosenSetup() {
    // A borrowed pointer: the session owns the setup, so don't keep it past a SetSetup() call.
    return Session() ? Session()->Setup().get() : nullptr;
}

/// One number when both bounds agree.
std::string RangeText(int low, int high) {
    return low == high ? std::to_string(low) : Format("{0} - {1}", low, high);
}

// The offset is added to both bounds before they are compared, so a range of 1 to 3 with offset 1
// reads "2 - 4", and 2 to 2 reads "3".
std::string RangeText(const SPairValue& range, int offset = 0) {
    return RangeText(range.Value1() + offset, range.Value2() + offset);
}

std::string SecondsText(int seconds) {
    return Format(Localized("menu_game_diff_seconds"), seconds);
}

// Keys are the row names that the panel knows. A missing panel is passed over here, so the callers
// hand over its pointer untested.
void SetRows(DifficultyDataPanel* rows, std::initializer_list<std::pair<const char*, std::string>> values) {
    if (!rows) return;
    for (const auto& [key, value] : values) rows->SetValue(key, value);
}

}  // namespace

// Assigns the whole list for the type, so loading a type again replaces its setups instead of
// doubling them.
void MenuControl::AddGameSetups(EGameType gameType) {
    _setups[gameType] = GameSetup::LoadGameSetup(gameType);
}

void MenuControl::LoadGameListing() {
    using enum EGameType;
    // Loaded before SetupsToLoad is applied, so an entry there for one of these types wins over
    // the loaded list.
    for (EGameType type : {CHALLENGE_SCAVENGE, CHALLENGE_SURVIVAL, SCENARIO}) AddGameSetups(type);
    for (const GameSetupByType& entry : SetupsToLoad) _setups[entry.gameType] = entry.GameSetups;

    ChallengePanel::Challenges challenges;
    // Both challenge types go to the panel as one list; scenarios and other types stay in _setups
    // only.
    for (const auto& [type, setups] : _setups) {
        if (type == CHALLENGE_SCAVENGE || type == CHALLENGE_SURVIVAL)
            challenges.insert(challenges.end(), setups.begin(), setups.end());
    }
    // Tested this late because _setups has to be filled even when there is no challenge panel to
    // show it.
    if (!_challengePanel) return;
    _challengePanel->Set(std::move(challenges));
    _challengePanel->PopulateChallenges(EChallengeSort::NEWEST, 0, ChallengePanel::CHALLENGE_SLOT_COUNT);
}

// Puts the button's setup in the session, shows its panel, then goes through SetGameDifficulty()
// to fill the rows. The setup must be stored first, because that method picks the rows by the
// session's setup.
void MenuControl::SelectGameType(GamePanelButton* button) {
    // Once the menu is ending, the game that it starts keeps the setup it was started with.
    if (IsEnding() || !button || !button->GetGameSetup() || !Session()) return;
    const std::shared_ptr<GameSetup>& setup = button->GetGameSetup();
    Session()->SetSetup(setup);
    if (_difficultyPanel) {
        _difficultyPanel->SetActive(setup->GameType());
        _difficultyPanel->Set(button->GameModeTitle(), ReplaceAll(Localized(setup->SetupDescription()), "<br>", "\n"),
                              button->GameModeSprite());
    }
    // Each selection starts again from NORMAL, whatever difficulty was chosen for the setup before
    // it.
    SetGameDifficulty(EGameDifficulty::NORMAL);
}

void MenuControl::SetGameDifficulty(EGameDifficulty difficulty) {
    if (IsEnding() || !Session()) return;
    // Stored before the rows are filled, since the fill methods below read their numbers from the
    // session's current preset.
    Session()->SetDifficulty(difficulty);
    // The panel colours its buttons and gives back the word for the difficulty, which the fill
    // methods use to look up their texts. Without a panel the word is empty, and those methods
    // return at once.
    const std::string word = _difficultyPanel ? _difficultyPanel->SetDifficultyButtonsColor(difficulty) : "";
    const GameSetup* setup = ChosenSetup();
    if (!setup) return;
    switch (setup->GameType()) {
        case EGameType::FULL: SetFullGameDifficultyPanel(word); break;
        case EGameType::SCAVENGE: SetScavengeGameDifficultyPanel(word); break;
        case EGameType::SURVIVAL: SetSurvivalGameDifficultyPanel(word); break;
        // A survival challenge's details are all authored: its note, and nothing that code fills.
        case EGameType::CHALLENGE_SCAVENGE: SetScavengeChallengeGameDifficultyPanel(); break;
        default: break;
    }
}

// Steps NORMAL, EASY, HARD and back to NORMAL. SetPrevGameDifficulty() goes the opposite way
// round, so one step each way ends where it began; change both together. NONE is not in the cycle
// and stays as it is.
void MenuControl::SetNextGameDifficulty() {
    if (!Session()) return;
    switch (Session()->Difficulty()) {
        case EGameDifficulty::EASY: SetGameDifficulty(EGameDifficulty::HARD); break;
        case EGameDifficulty::NORMAL: SetGameDifficulty(EGameDifficulty::EASY); break;
        case EGameDifficulty::HARD: SetGameDifficulty(EGameDifficulty::NORMAL); break;
        default: break;
    }
}

void MenuControl::SetPrevGameDifficulty() {
    if (!Session()) return;
    switch (Session()->Difficulty()) {
        case EGameDifficulty::EASY: SetGameDifficulty(EGameDifficulty::NORMAL); break;
        case EGameDifficulty::NORMAL: SetGameDifficulty(EGameDifficulty::HARD); break;
        case EGameDifficulty::HARD: SetGameDifficulty(EGameDifficulty::EASY); break;
        default: break;
    }
}

// The session is updated even when there is no panel to show the choice.
void MenuControl::SetCharacter(ECharacter character) {
    if (IsEnding() || !Session()) return;
    Session()->SetCharacter(character);
    if (_difficultyPanel && _difficultyPanel->CharactersPanel())
        _difficultyPanel->CharactersPanel()->SetCharater(character);
}

void MenuControl::SetNextCharacter() {
    if (Session()) SetCharacter(Session()->Character() == ECharacter::DAD ? ECharacter::MOM : ECharacter::DAD);
}

// With two parents to choose from, a step back is the same as a step forward.
void MenuControl::SetPrevCharacter() {
    SetNextCharacter();
}

// The entry is found by the difficulty word and the row's own key together, such as the word and
// "dmg". Without a text collection the row gets an empty text.
std::string MenuControl::GetDifficultyText(const std::string& p1, const std::string& p2) const {
    if (!_difficultyTexts) return "";
    return _difficultyTexts->GetParametrisedEntry({p1, p2}, true);
}

// Times are shown as numbers from the preset, while stocks and chances are shown as worded texts
// chosen by the difficulty word.
void MenuControl::SetFullGameDifficultyPanel(const std::string& word) {
    if (!Session() || !_difficultyPanel) return;
    const SDifficultyData& preset = Session()->GetCurrentDifficulty();
    SetRows(_difficultyPanel->DifficultyDataPanelFull(),
            {{"PrepTime", SecondsText(preset.PrepareTime())},
             {"RunTime", SecondsText(preset.ScavengeTime())},
             {"ShelterStock", GetDifficultyText(word, "shelterstock")},
             {"SuitcaseStock", GetDifficultyText(word, "suitcasestock")},
             {"ExpSicknessChance", GetDifficultyText(word, "expsick")},
             {"ExpInvDmgChance", GetDifficultyText(word, "dmg")},
             {"ExpRaidersFollowChance", GetDifficultyText(word, "raiders")},
             {"TroubleChance", GetDifficultyText(word, "trouble")}});
}

// Takes the word only to match its siblings: both rows are times from the preset.
void MenuControl::SetScavengeGameDifficultyPanel(const std::string& /*word*/) {
    if (!Session() || !_difficultyPanel) return;
    const SDifficultyData& preset = Session()->GetCurrentDifficulty();
    SetRows(_difficultyPanel->DifficultyDataPanelScavenge(),
            {{"PrepTime", SecondsText(preset.PrepareTime())}, {"RunTime", SecondsText(preset.ScavengeTime())}});
}

void MenuControl::SetSurvivalGameDifficultyPanel(const std::string& word) {
    if (!Session() || !_difficultyPanel) return;
    const SDifficultyData& preset = Session()->GetCurrentDifficulty();
    // The playing parent is one of the family too.
    SetRows(_difficultyPanel->DifficultyDataPanelSurvival(),
            {{"FamilyMembers", RangeText(preset.FamilyMembersCollected(), 1)},
             {"ItemsCollected", GetDifficultyText(word, "shelterstock")},
             {"FoodCollected", RangeText(preset.FoodCollected())},
             {"WaterCollected", RangeText(preset.WaterCollected())},
             {"ExpSicknessChance", GetDifficultyText(word, "expsick")},
             {"ExpInvDmgChance", GetDifficultyText(word, "dmg")},
             {"ExpRaidersFollowChance", GetDifficultyText(word, "raiders")},
             {"TroubleChance", GetDifficultyText(word, "trouble")}});
}

// Fills the panel from the setup itself, not from the difficulty: icons of the items to collect,
// the reward line and the icons of what the reward unlocks.
void MenuControl::SetScavengeChallengeGameDifficultyPanel() {
    const GameSetup* setup = ChosenSetup();
    ChallengeDifficultyDataPanel* panel =
        _difficultyPanel ? _difficultyPanel->DifficultyDataPanelScavengeChallenge() : nullptr;
    if (!setup || !panel) return;

    std::vector<std::string> items;
    for (const Ref<Item>& item : setup->CollectItems()) {
        if (item) items.push_back(item->IconName());
    }
    // Without settings data there is no profile to ask, and the reward is treated as one with no
    // unlocks.
    const Profile::Unlocks unlocks =
        Settings::Data() ? Settings::Data()->PlayerProfile().GetUnlocks(setup->RewardId()) : Profile::Unlocks{};
    std::vector<std::string> targets;
    for (const auto& unlock : unlocks) {
        // Targets of all unlocks are gathered into one list, and each becomes an icon name: a
        // target "x" gives "icon_x".
        for (const std::string& target : unlock->Targets()) targets.push_back("icon_" + target);
    }
    // A reward that names no unlock leaves the line empty rather than showing a bare "{0}".
    const std::string format = Localized(targets.empty() ? "cha_reward" : "cha_reward_for");
    // The line is named after the first unlock alone, even when several give targets. The empty
    // test also guards front(), which must not be called on an empty list.
    const std::string reward = unlocks.empty() ? "" : Format(format, Localized(unlocks.front()->Name()));
    panel->SetChallenge(items, reward, targets);
}

// Starting has up to two stops before the launch: the extra info with its consent, then the
// question about the saved game in LaunchGame(). A setup with extra info goes on through
// ConfirmExtraInfo() and does not come back here.
void MenuControl::StartGame() {
    const GameSetup* setup = ChosenSetup();
    if (IsEnding() || !setup) return;
    // While the consent is open, only its own confirm starts the game.
    if (_extraInfoShown) return;
    if (setup->IsThereExtraInfo()) {
        DoShowExtraInfo();
        MajorButtonClick();
        return;
    }
    LaunchGame();
}

// True only while the player has not agreed yet, the setup is more than a scavenge, and there is a
// game to continue.
bool MenuControl::WouldReplaceSavedGame() const {
    const GameSetup* setup = ChosenSetup();
    return setup && !_replacingSavedGameAgreed && !GameSetup::IsScavengeOnly(setup->GameType()) && ContinueEnabled();
}

void MenuControl::LaunchGame() {
    const GameSetup* setup = ChosenSetup();
    if (IsEnding() || !setup) return;
    // The saved game goes on the new one's first morning, and no way back: the player says so first.
    if (_newGameQuestion && WouldReplaceSavedGame()) {
        // Returns before anything below has touched the session's data or the level, so declining
        // leaves no half-prepared game. The next launch passes once _replacingSavedGameAgreed is
        // set.
        OpenQuestion(_newGameQuestion.Get());
        MajorButtonClick();
        return;
    }
    // Each of these tests the setup's type itself, so at most one takes effect and their order
    // does not matter. A new game type needs its own call here, or _gameLevel keeps its earlier
    // value.
    InitializeTutorialGame();
    InitializeFullGame();
    InitializeScavengeGame();
    InitializeSurvivalGame();
    InitializeChallengeScavengeGame();
    InitializeChallengeSurvivalGame();
    InitializeScenarioGame();
    if (setup->IsScavengeGame()) {
        // Must follow the calls above: a random level, when the setup has one, replaces the forced
        // level that InitializeGame() stored. Without one the forced level stands.
        if (const auto level = setup->GetRandomScavengeLevelName()) _gameLevel = *level;
    }
    // Ends the menu with the level chosen; loading it is left to DoStartGame(), which reads the
    // same _gameLevel.
    End(EMenuEndAction::START_GAME, _gameLevel);
    MajorButtonClick();
}

// Stores the setup's forced level only when the type matches, so a call for another type changes
// nothing.
void MenuControl::InitializeGame(EGameType gameType) {
    const GameSetup* setup = ChosenSetup();
    if (setup && setup->GameType() == gameType) _gameLevel = setup->ForcedLevelStem();
}

void MenuControl::InitializeTutorialGame() {
    const GameSetup* setup = ChosenSetup();
    if (!setup || setup->GameType() != EGameType::TUTORIAL) return;
    // Session() needs no test of its own here or in the methods below, as a setup can only come
    // from a session.
    Session()->SetCustomEventsPath("Events/Tutorial");
    InitializeGame(EGameType::TUTORIAL);
}

void MenuControl::InitializeFullGame() {
    const GameSetup* setup = ChosenSetup();
    if (!setup || setup->GameType() != EGameType::FULL) return;
    // With no difficulty chosen there is no preset to take, and the session keeps the scavenge
    // times it has.
    if (Session()->Difficulty() != EGameDifficulty::NONE) {
        const SDifficultyData& preset = Session()->GetCurrentDifficulty();
        Session()->SetScavengeData(preset.PrepareTime(), preset.ScavengeTime());
    }
    InitializeGame(EGameType::FULL);
}

void MenuControl::InitializeScavengeGame() {
    const GameSetup* setup = ChosenSetup();
    if (!setup || setup->GameType() != EGameType::SCAVENGE) return;
    if (Session()->Difficulty() != EGameDifficulty::NONE) {
        const SDifficultyData& preset = Session()->GetCurrentDifficulty();
        Session()->SetScavengeData(preset.PrepareTime(), preset.ScavengeTime());
    }
    InitializeGame(EGameType::SCAVENGE);
}

void MenuControl::InitializeSurvivalGame() {
    const GameSetup* setup = ChosenSetup();
    if (!setup || setup->GameType() != EGameType::SURVIVAL) return;
    const SDifficultyData& preset = Session()->GetCurrentDifficulty();
    // Reading the amounts into locals fixes the order in which they are taken; as call arguments,
    // C++ would leave that order open.
    const int items = preset.ItemsCollected().Value();
    const int family = preset.FamilyMembersCollected().Value();
    const int water = preset.WaterCollected().Value();
    const int food = preset.FoodCollected().Value();
    // The four amounts are plain ints in the order items, family, water, food, so a swapped pair
    // would still compile.
    Session()->SetSurvivalData(true, true, items, family, water, food);
    Session()->SetCustomEventsPath("Events/Custom");
    InitializeGame(EGameType::SURVIVAL);
}

void MenuControl::InitializeChallengeScavengeGame() {
    InitializeGame(EGameType::CHALLENGE_SCAVENGE);
}

void MenuControl::InitializeChallengeSurvivalGame() {
    const GameSetup* setup = ChosenSetup();
    if (!setup || setup->GameType() != EGameType::CHALLENGE_SURVIVAL) return;
    // Unlike a plain survival game, this passes false for the first flag and zero for the four
    // amounts, and reads no preset.
    Session()->SetSurvivalData(false, true, 0, 0, 0, 0);
    InitializeGame(EGameType::CHALLENGE_SURVIVAL);
}

void MenuControl::InitializeScenarioGame() {
    InitializeGame(EGameType::SCENARIO);
}

void MenuControl::DoStartGame() {
    Loading::GoTo(_gameLevel);
}

// Builds one text from the setup's lines, shows it and marks the consent as open, which holds
// StartGame() back until it is confirmed or hidden.
void MenuControl::DoShowExtraInfo() {
    const GameSetup* setup = ChosenSetup();
    if (!setup) return;
    std::string text;
    const auto& lines = setup->SetupExtraInfo();
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = Localized(lines[i]);
        // The first two lines are bold, and only the first ends in a single break, so they stand
        // together as a heading. Lines A, B, C give "<b>A</b>", a break, "<b>B</b>", a blank line,
        // then C and a blank line.
        text += i < 2 ? "<b>" + line + "</b>" : line;
        text += i == 0 ? "\n" : "\n\n";
    }
    if (_extraInfoPanel && _extraInfoPanel->DescriptionLabel()) _extraInfoPanel->DescriptionLabel()->SetText(text);
    ShowExtraInfo.Raise();
    _extraInfoShown = true;
}

void MenuControl::ConfirmExtraInfo() {
    if (!_extraInfoPanel || IsEnding()) return;
    const UiToggle* first = _extraInfoPanel->ToggleConsent1();
    const UiToggle* second = _extraInfoPanel->ToggleConsent2();
    // Both consents must be on; otherwise the panel stays open and nothing changes.
    if (!first || !second || !first->IsOn() || !second->IsOn()) return;

    // Cleared before the launch, which may stop at the saved game question: StartGame() would
    // otherwise stay blocked after the panel is gone.
    _extraInfoShown = false;
    LaunchGame();
    HideExtraInfo.Raise();
    if (Settings::Data()) Settings::Data()->ApplySettingsManually(false);
}

// Closes the extra info without starting; clearing the mark lets StartGame() open it again.
void MenuControl::DoHideExtraInfo() {
    HideExtraInfo.Raise();
    _extraInfoShown = false;
}

void MenuControl::ResetGame() {
    if (IsEnding() || !Session()) return;
    const GameSetup* setup = ChosenSetup();
    // The event must be chosen and raised before the setup is cleared below, since the choice
    // depends on it and listeners can still read it from the session.
    if (setup && setup->IsChallengeGame()) {
        ResetChallengeGame.Raise();
    } else {
        ResetClassicGame.Raise();
    }
    Session()->SetDifficulty(EGameDifficulty::NONE);
    Session()->SetSetup(nullptr);
}
