// The main menu. It opens behind the iris, keeps one panel on the screen at a time, answers the back key, plays the
// menu's small background life, and ends in one of three ways: continuing the saved game, starting a new one, or
// quitting. The scene's buttons call its public operations; a few of its events play the scene's tweens.
//
// Its work is spread by topic: MenuControl.cpp (life and navigation), MenuControlStart.cpp (choosing and starting a
// game), MenuControlOptions.cpp (the options screen), MenuControlRecords.cpp (records, achievements and credits).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/GameEnums.h"
#include "data/session/GameSessionData.h"
#include "engine/scene/Component.h"
#include "screens/menu/MenuPanel.h"

namespace engine {
class UiDispatcher;
class UiImage;
}  // namespace engine

class ButtonPanel;
class ChallengeDifficultyDataPanel;
class ChallengePanel;
class CreditsPanel;
class DifficultyPanel;
class ExtraInfoPanel;
class GamePanelButton;
class GameSetup;
class OptionsPanel;
class OurGamesPanel;
class RatePanel;
class ScorePanel;
class SimpleAnimation;
class TextCollection;

class MenuControl : public engine::Component {
public:
    using EMenuCurrentView = ::EMenuCurrentView;
    enum class EMenuEndAction { NONE, CONTINUE_GAME, START_GAME, EXIT_GAME };

    /// The setups of one type that the scene lists itself.
    struct GameSetupByType {
        static void Describe(engine::TypeBuilder<GameSetupByType>& type);

        EGameType gameType = EGameType::NONE;
        std::vector<std::shared_ptr<GameSetup>> GameSetups;
    };

    static void Describe(engine::TypeBuilder<MenuControl>& type);

    /// Described as fields, for the scene's tween bindings.
    engine::Event<> EndMenuHandler;    // the menu begins to end, whatever the way
    engine::Event<> StartGameHandler;  // it ends for a new game
    engine::Event<> HideButtons, ShowButtons;
    engine::Event<> HideExtraInfo, ShowExtraInfo;
    engine::Event<> ResetClassicGame, ResetChallengeGame;

    void OnCreated() override;
    void OnFirstActivation() override;
    void OnFrame() override;

    // Navigation.
    void SetCurrnetMenuPanel(EMenuCurrentView newPanel);
    void SetCurrnetMenuPanel(int newPanel) { SetCurrnetMenuPanel(static_cast<EMenuCurrentView>(newPanel)); }
    void SetPreviousPanel();
    MenuPanel* GetPanel(int view) const;
    void ChangeView(MenuPanel* newView, MenuPanel* oldView);
    void CheckBackButtton(bool isKeyDown);
    MenuPanel* CurrentPanel() const { return _currentPanel.Get(); }
    void SetCurrentPanel(MenuPanel* panel) { _currentPanel = panel; }
    CreditsPanel* GetCreditsPanel() const;
    ChallengePanel* GetChallengePanel() const;
    DifficultyPanel* GetDifficultyPanel() const;
    EMenuEndAction EndAction() const { return _endAction; }

    /// Opens or closes the iris over a second.
    void ShowMenu(bool show, float delay, std::function<void()> onEnd);

    // Ending the menu.
    void ExitGame();
    void ContinueGame();
    bool ContinueEnabled() const;
    engine::Routine EndMenu();
    void DoContinueGame();
    void DoExitGame();
    void DoHideButtons();
    void DoShowButtons();
    void ShowCredits() { DoHideButtons(); }
    void HideCredits() { DoShowButtons(); }

    // The questions asked before something that cannot be undone: leaving by the Leave button, and starting a game
    // that would write over the saved one. Each is a panel over the current one, answered by its two buttons or
    // put away by the back key.
    void AskToLeave();
    void ConfirmLeave();
    void ConfirmNewGame();
    void CloseQuestion();
    bool IsAsking() const { return _openQuestion.Get() != nullptr; }

    void MajorButtonClick();
    void MinorButtonClick();
    /// Reloads the scene at the next frame step, which shows the applied options.
    void ReloadMenu() { _forceReload = true; }
    static float GetNextInterruptionTime(float min, float max);

    template <class Owner, class Handler>
    void AddOnCanBeLoaded(Owner* owner, Handler handler);
    void RemoveOnCanBeLoaded(const engine::Tracked* owner);

    // Choosing and starting a game.
    void LoadGameListing();
    void AddGameSetups(EGameType gameType);
    void SelectGameType(GamePanelButton* button);
    void SetGameDifficulty(EGameDifficulty difficulty);
    /// Steps down, wrapping; the panel's buttons are wired the other way round, so "previous" still steps down.
    void SetNextGameDifficulty();
    void SetPrevGameDifficulty();
    void SetCharacter(ECharacter character);
    void SetNextCharacter();
    void SetPrevCharacter();
    void StartGame();
    void ConfirmExtraInfo();
    void DoShowExtraInfo();
    void DoHideExtraInfo();
    void InitializeTutorialGame();
    void InitializeFullGame();
    void InitializeScavengeGame();
    void InitializeSurvivalGame();
    void InitializeChallengeScavengeGame();
    void InitializeChallengeSurvivalGame();
    void InitializeScenarioGame();
    void InitializeGame(EGameType gameType);
    void DoStartGame();
    void ResetGame();
    std::string GetDifficultyText(const std::string& p1, const std::string& p2) const;
    void SetFullGameDifficultyPanel(const std::string& currentDifficultyString);
    void SetScavengeGameDifficultyPanel(const std::string& currentDifficultyString);
    void SetSurvivalGameDifficultyPanel(const std::string& currentDifficultyString);
    /// What a scavenge challenge asks to be brought down, and what winning it earns, and for whom.
    void SetScavengeChallengeGameDifficultyPanel();
    const std::map<EGameType, std::vector<std::shared_ptr<GameSetup>>>& Setups() const { return _setups; }

    // The options screen, through to the options.
    float ControlModeRotationSensitvity() const;
    void SetControlModeRotationSensitvity(float value);
    float VolumeMusic() const;
    void SetVolumeMusic(float value);
    float VolumeSfx() const;
    void SetVolumeSfx(float value);
    bool PinnedStick() const;
    void SetPinnedStick(bool value);
    bool RightPanelRotate() const;
    void SetRightPanelRotate(bool value);
    bool SkipIntro() const;
    void SetSkipIntro(bool value);
    bool DisableFlashes() const;
    void SetDisableFlashes(bool value);
    bool GameplayDataLogging() const;
    void SetGameplayDataLogging(bool value);
    std::string CurrentResolution() const;
    std::string CurrentLanguage() const;
    void ApplySettings();
    void RejectSettings();
    void ResetSettings();
    void NextLanguage();
    void PrevLanguage();
    void SetPreviewSfx() { StartRoutine(PreviewSfx()); }
    void SetPreviewMusic() { StartRoutine(PreviewMusic()); }

    // Records, achievements and credits.
    void LoadAchievements();
    engine::Routine LoadRecords();
    void AddRecord(const std::string& title, const std::string& val);
    void AddRecord(const std::string& title, const std::string& val1, const std::string& val2);
    static std::string GetRatio(int val1, int val2);
    void ShowAchievementsIfIOSorAndroid();
    void ShowLeaderboardIfIOSorAndroid();
    void InitializeCredits();

private:
    void SetSliderValues();
    engine::Routine Reload();
    engine::Routine BackAnimations();
    engine::Routine RadioStatic();
    engine::Routine PreviewSfx();
    engine::Routine PreviewMusic();
    void ShowDecor();
    void CustomInitialize();
    bool IsEnding() const { return _endAction != EMenuEndAction::NONE; }
    void End(EMenuEndAction action, std::string gameLevel = "");
    /// Writes what the chosen game needs into the session and ends the menu towards its scene.
    void LaunchGame();
    /// Whether starting the chosen game would write over a saved game that the player has not agreed to lose.
    bool WouldReplaceSavedGame() const;
    void OpenQuestion(MenuPanel* question);

    EMenuEndAction _endAction = EMenuEndAction::NONE;
    std::string _gameLevel;
    std::vector<GameSetupByType> SetupsToLoad;
    std::map<EGameType, std::vector<std::shared_ptr<GameSetup>>> _setups;
    std::vector<engine::Ref<engine::UiImage>> _decors;
    int _chanceToShowDecor = 15;  // per cent
    std::vector<engine::Ref<SimpleAnimation>> _backAnimations;
    engine::Ref<GamePanel> _gamePanel;
    engine::Ref<ModePanel> _modePanel;
    engine::Ref<ButtonPanel> _buttonPanel;
    engine::Ref<OptionsPanel> _optionsPanel;
    engine::Ref<ScorePanel> _scorePanel;
    engine::Ref<CreditsPanel> _creditsPanel;
    engine::Ref<DifficultyPanel> _difficultyPanel;
    engine::Ref<ChallengePanel> _challengePanel;
    engine::Ref<RatePanel> _ratePanel;
    engine::Ref<OurGamesPanel> _ourGamesPanel;
    engine::Ref<ExtraInfoPanel> _extraInfoPanel;
    engine::Ref<MenuPanel> _leaveQuestion;
    engine::Ref<MenuPanel> _newGameQuestion;
    engine::Ref<MenuPanel> _openQuestion;
    std::shared_ptr<TextCollection> _difficultyTexts;
    std::vector<std::string> _creditsTexts;
    engine::Ref<engine::UiDispatcher> eventSystem;
    bool _initialized = false;
    bool _forceReload = false;
    bool _updateSliders = true;
    bool _extraInfoShown = false;
    bool _replacingSavedGameAgreed = false;
    engine::Ref<MenuPanel> _currentPanel;
};

template <class Owner, class Handler>
void MenuControl::AddOnCanBeLoaded(Owner* owner, Handler handler) {
    if (const engine::Ref<GameSessionData> session = GameSessionData::Instance())
        session->on_can_be_loaded.Add(owner, std::move(handler));
}
