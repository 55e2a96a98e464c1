// The last panel before a game: the chosen setup, its difficulty and what that means, the playing parent, and start.
#pragma once

#include "data/GameEnums.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/UiButton.h"
#include "screens/common/Wrapped.h"
#include "screens/menu/ChallengeDetails.h"
#include "screens/menu/DifficultyRows.h"
#include "screens/menu/MenuPanel.h"

// Keeps no game state of its own apart from the view to go back to; what it shows is pushed in
// through the setters or through the parts that the getters hand out.
class DifficultyPanel : public MenuPanel, public ISetablePanel, public ILanguageCustomizabe {
public:
    static void Describe(engine::TypeBuilder<DifficultyPanel>& type);

    // The view is kept in a field because SetBackView can change it, unlike in ChallengePanel,
    // whose answer is fixed.
    EMenuCurrentView BackView() const override { return _backView; }
    void SetBackView(EMenuCurrentView view) { _backView = view; }

    // Connects the difficulty, character and start buttons; until it runs, this panel has given
    // them no handlers.
    void Set(MenuControl& menuControl) override;
    // Writes the texts and the picture only; which rows show is left to SetActive.
    void Set(const std::string& modeNameLabel, const std::string& gameModeDsc, const std::string& gameModeImg);
    /// Shows the rows and buttons that a game of that type has, and forgets a pending continue.
    void SetActive(EGameType gameType);
    /// Shows that difficulty's caption and returns its word, "easy", "normal" or "hard"; none for any other.
    std::string SetDifficultyButtonsColor(EGameDifficulty difficulty);
    void LanguageCustomize(const std::string& currentLanguage) override;

    // These getters give null for a part that is not set, so callers must test the result.
    Wrapped* GameModeTitleLabel() const { return _gameModeTitleLabel.Get(); }
    Wrapped* GameModeDescriptionLabel() const { return _gameModeDescriptionLabel.Get(); }
    engine::UiImage* GameModeImg() const { return _gameModeImg.Get(); }
    DifficultyButtons* GetDifficultyButtons() const { return _difficultyButtons.Get(); }
    DifficultyDataPanel* DifficultyDataPanelFull() const { return _difficultyDataPanelFull.Get(); }
    DifficultyDataPanel* DifficultyDataPanelScavenge() const { return _difficultyDataPanelScavenge.Get(); }
    DifficultyDataPanel* DifficultyDataPanelSurvival() const { return _difficultyDataPanelSurvival.Get(); }
    ChallengeDifficultyDataPanel* DifficultyDataPanelScavengeChallenge() const {
        return _difficultyDataPanelScavengeChallenge.Get();
    }
    ChallengeDifficultyDataPanel* DifficultyDataPanelSurvivalChallenge() const {
        return _difficultyDataPanelSurvivalChallenge.Get();
    }
    CharaterButtons* CharactersPanel() const { return _charatersPanel.Get(); }

private:
    // Registered by name in Describe; each may be unset, so test a part before using it.
    engine::Ref<Wrapped> _gameModeTitleLabel;
    engine::Ref<engine::UiImage> _gameModeImg;
    engine::Ref<DifficultyButtons> _difficultyButtons;
    engine::Ref<Wrapped> _gameModeDescriptionLabel;
    // One set of rows for each game type that has any; SetActive shows the one that fits and hides
    // the rest.
    engine::Ref<DifficultyDataPanel> _difficultyDataPanelFull;
    engine::Ref<DifficultyDataPanel> _difficultyDataPanelScavenge;
    engine::Ref<DifficultyDataPanel> _difficultyDataPanelSurvival;
    engine::Ref<ChallengeDifficultyDataPanel> _difficultyDataPanelScavengeChallenge;
    engine::Ref<ChallengeDifficultyDataPanel> _difficultyDataPanelSurvivalChallenge;
    engine::Ref<CharaterButtons> _charatersPanel;
    engine::Ref<engine::UiButton> _startButton;
    engine::Ref<engine::UiButton> _backButton;
    // The value until SetBackView or the registered field gives another.
    EMenuCurrentView _backView = EMenuCurrentView::MENU_GAME_MODE;
};
