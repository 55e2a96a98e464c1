/*
 * Fills and arranges the panel shown before a game starts. One Set hands the menu to the
 * difficulty and character buttons and ties the start button to it; the other writes the title,
 * description and picture of the chosen mode. SetActive picks the rows and buttons by game type,
 * and SetDifficultyButtonsColor switches the caption of the difficulty. Parts that are not set are
 * passed over, so a panel may lack some of them.
 */
#include "screens/menu/DifficultyPanel.h"

#include "data/session/GameSessionData.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/UiButton.h"
#include "screens/common/Wrapped.h"
#include "screens/menu/ChallengeDetails.h"
#include "screens/menu/DifficultyRows.h"
#include "screens/menu/MenuControl.h"

using namespace engine;

namespace {

// The description's largest letters, by language.
constexpr int RUSSIAN_DESCRIPTION_SIZE = 40;
constexpr int JAPANESE_DESCRIPTION_SIZE = 37;
constexpr int DESCRIPTION_SIZE = 35;

// Two forms are needed because a component is switched through its object, while the difficulty
// captions are objects themselves.
void ShowPart(const Component* part, bool show) {
    if (part) part->GetObject().SetActive(show);
}

void ShowPart(Object* part, bool show) {
    if (part) part->SetActive(show);
}

}  // namespace

void DifficultyPanel::Describe(TypeBuilder<DifficultyPanel>& type) {
    type.Base<MenuPanel>()
        .Field("_gameModeTitleLabel", &DifficultyPanel::_gameModeTitleLabel)
        .Field("_gameModeImg", &DifficultyPanel::_gameModeImg)
        .Field("_difficultyButtons", &DifficultyPanel::_difficultyButtons)
        .Field("_gameModeDescriptionLabel", &DifficultyPanel::_gameModeDescriptionLabel)
        .Field("_difficultyDataPanelFull", &DifficultyPanel::_difficultyDataPanelFull)
        .Field("_difficultyDataPanelScavenge", &DifficultyPanel::_difficultyDataPanelScavenge)
        .Field("_difficultyDataPanelSurvival", &DifficultyPanel::_difficultyDataPanelSurvival)
        .Field("_difficultyDataPanelScavengeChallenge", &DifficultyPanel::_difficultyDataPanelScavengeChallenge)
        .Field("_difficultyDataPanelSurvivalChallenge", &DifficultyPanel::_difficultyDataPanelSurvivalChallenge)
        .Field("_charatersPanel", &DifficultyPanel::_charatersPanel)
        .Field("_startButton", &DifficultyPanel::_startButton)
        .Field("_backButton", &DifficultyPanel::_backButton)
        .Field("_backView", &DifficultyPanel::_backView)
        .Method("SetBackView", &DifficultyPanel::SetBackView);
}

void DifficultyPanel::Set(MenuControl& menuControl) {
    if (_difficultyButtons) _difficultyButtons->Set(menuControl);
    if (_charatersPanel) _charatersPanel->Set(menuControl);
    // Comes after the other two, since this return would otherwise leave them without the menu.
    if (!_startButton) return;
    // The handler keeps a Ref, not the plain reference, so that it can test at the click whether
    // the menu is still there.
    const Ref<MenuControl> control = &menuControl;
    _startButton->Clicked.Add(this, [control] {
        if (control) control->StartGame();
    });
}

void DifficultyPanel::Set(const std::string& modeNameLabel, const std::string& gameModeDsc,
                          const std::string& gameModeImg) {
    if (_gameModeTitleLabel) _gameModeTitleLabel->SetText(modeNameLabel);
    if (_gameModeDescriptionLabel) _gameModeDescriptionLabel->SetText(gameModeDsc);
    if (_gameModeImg) _gameModeImg->SetSpriteName(gameModeImg);
}

void DifficultyPanel::SetActive(EGameType gameType) {
    using enum EGameType;
    if (GameSessionData::Instance()) GameSessionData::Instance()->SetToLoad(false);
    const bool challenge = gameType == CHALLENGE_SCAVENGE || gameType == CHALLENGE_SURVIVAL;
    // Each data panel belongs to one type, so at most one of the five shows.
    ShowPart(_difficultyDataPanelFull.Get(), gameType == FULL);
    ShowPart(_difficultyDataPanelScavenge.Get(), gameType == SCAVENGE);
    ShowPart(_difficultyDataPanelSurvival.Get(), gameType == SURVIVAL);
    // The tutorial and both challenges offer no choice of difficulty; FULL, SCAVENGE and SURVIVAL
    // do.
    ShowPart(_difficultyButtons.Get(), gameType != TUTORIAL && !challenge);
    // SURVIVAL has difficulty buttons but no choice of character, so its test differs from the one
    // above.
    ShowPart(_charatersPanel.Get(), gameType != TUTORIAL && gameType != SURVIVAL && !challenge);
    ShowPart(_difficultyDataPanelScavengeChallenge.Get(), gameType == CHALLENGE_SCAVENGE);
    ShowPart(_difficultyDataPanelSurvivalChallenge.Get(), gameType == CHALLENGE_SURVIVAL);
}

std::string DifficultyPanel::SetDifficultyButtonsColor(EGameDifficulty difficulty) {
    static constexpr std::pair<EGameDifficulty, const char*> WORDS[] = {
        {EGameDifficulty::EASY, "easy"}, {EGameDifficulty::NORMAL, "normal"}, {EGameDifficulty::HARD, "hard"}};
    const auto chosen = std::ranges::find(WORDS, difficulty, &std::pair<EGameDifficulty, const char*>::first);
    // Leaves before any caption is touched, so an unknown difficulty keeps the one that was
    // showing.
    if (chosen == std::end(WORDS)) return "";
    // For HARD the first two captions are hidden, the third is shown, and "hard" is returned. The
    // word comes back even when there are no buttons.
    if (const DifficultyButtons* buttons = _difficultyButtons.Get()) {
        ShowPart(buttons->EasyButtonText(), difficulty == EGameDifficulty::EASY);
        ShowPart(buttons->NormalButtonText(), difficulty == EGameDifficulty::NORMAL);
        ShowPart(buttons->HardButtonText(), difficulty == EGameDifficulty::HARD);
    }
    return chosen->second;
}

void DifficultyPanel::LanguageCustomize(const std::string& currentLanguage) {
    if (!_gameModeDescriptionLabel) return;
    // The codes must match in capitals: "RU" gives 40 and "JA" 37, while "ru" falls to 35.
    const int size = currentLanguage == "RU"   ? RUSSIAN_DESCRIPTION_SIZE
                     : currentLanguage == "JA" ? JAPANESE_DESCRIPTION_SIZE
                                               : DESCRIPTION_SIZE;
    _gameModeDescriptionLabel->SetFontSize(size);
}
