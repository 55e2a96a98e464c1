/*
 * Drives the menu from its opening to the scene that replaces it. First activation binds the
 * language, fills the panels, starts the background routines and opens the iris; from then on
 * OnFrame picks up flags set elsewhere and the back key. Navigation goes through
 * SetCurrnetMenuPanel, which swaps _currentPanel, while a question lies over that panel and is
 * held apart in _openQuestion. The ways out meet in End, which records the action once and starts
 * EndMenu to close the iris and carry it out. A recorded action also tells the ambience loops, the
 * back key and the questions to stop.
 */
#include "screens/menu/MenuControl.h"

#include <set>
#include <utility>

#include "data/GlobalTools.h"
#include "data/options/Settings.h"
#include "data/setups/GameSetup.h"
#include "data/sound/SoundManager.h"
#include "data/text/TextCollection.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/pointer/UiDispatcher.h"
#include "screens/common/SimpleAnimation.h"
#include "screens/loading/GUIHelper.h"
#include "screens/loading/Loading.h"
#include "screens/menu/ButtonPanel.h"
#include "screens/menu/ChallengePanel.h"
#include "screens/menu/DifficultyPanel.h"
#include "screens/menu/OurGamesPanel.h"
#include "screens/menu/RatePanel.h"
#include "screens/menu/ScorePanel.h"
#include "screens/menu/SimplePanels.h"

using namespace engine;

namespace {

// Seconds of game time.
constexpr float IRIS_TIME = 1;
// Gives the tweens raised at the start of an ending time to play before the iris begins to close.
constexpr float BEFORE_IRIS = 1;
// Counted from the start of the closing, not from its end, so it must stay longer than IRIS_TIME.
// With 2 against 1, the screen has been closed for about a second when the next scene is asked
// for.
constexpr float AFTER_IRIS = 2;
constexpr float BEFORE_RELOAD = 0.5f;
// How often the ambience loops look at the clock. A sound or animation can therefore come up to
// about half a second after its drawn time.
constexpr float AMBIENCE_CHECK = 0.5f;
// Shortest and longest pause between two ambience events, shared by the background animations and
// the radio static.
constexpr float AMBIENCE_MIN = 12;
constexpr float AMBIENCE_MAX = 30;

/// The half turn about the vertical axis that shows a background element mirrored.
constexpr Vec3 MIRRORED{180, 0, 180};

}  // namespace

// The strings here and in the next Describe are the names by which described members are found, so
// renaming a C++ member must leave its string alone, odd spellings included.
void MenuControl::GameSetupByType::Describe(TypeBuilder<GameSetupByType>& type) {
    type.Field("EGameType", &GameSetupByType::gameType).Field("GameSetups", &GameSetupByType::GameSetups);
}

void MenuControl::Describe(TypeBuilder<MenuControl>& type) {
    type.Field("EndMenuHandler", &MenuControl::EndMenuHandler)
        .Field("StartGameHandler", &MenuControl::StartGameHandler)
        .Field("HideButtons", &MenuControl::HideButtons)
        .Field("ShowButtons", &MenuControl::ShowButtons)
        .Field("HideExtraInfo", &MenuControl::HideExtraInfo)
        .Field("ShowExtraInfo", &MenuControl::ShowExtraInfo)
        .Field("ResetClassicGame", &MenuControl::ResetClassicGame)
        .Field("ResetChallengeGame", &MenuControl::ResetChallengeGame)
        .Field("SetupsToLoad", &MenuControl::SetupsToLoad)
        .Field("_decors", &MenuControl::_decors)
        .Field("_chanceToShowDecor", &MenuControl::_chanceToShowDecor)
        .Field("_backAnimations", &MenuControl::_backAnimations)
        .Field("_gamePanel", &MenuControl::_gamePanel)
        .Field("_modePanel", &MenuControl::_modePanel)
        .Field("_buttonPanel", &MenuControl::_buttonPanel)
        .Field("_optionsPanel", &MenuControl::_optionsPanel)
        .Field("_scorePanel", &MenuControl::_scorePanel)
        .Field("_creditsPanel", &MenuControl::_creditsPanel)
        .Field("_difficultyPanel", &MenuControl::_difficultyPanel)
        .Field("_challengePanel", &MenuControl::_challengePanel)
        .Field("_ratePanel", &MenuControl::_ratePanel)
        .Field("_ourGamesPanel", &MenuControl::_ourGamesPanel)
        .Field("_extraInfoPanel", &MenuControl::_extraInfoPanel)
        .Field("_leaveQuestion", &MenuControl::_leaveQuestion)
        .Field("_newGameQuestion", &MenuControl::_newGameQuestion)
        .Field("_difficultyTexts", &MenuControl::_difficultyTexts)
        .Field("_creditsTexts", &MenuControl::_creditsTexts)
        .Field("eventSystem", &MenuControl::eventSystem)
        .Property("EndAction", &MenuControl::EndAction)
        .Property("ContinueEnabled", &MenuControl::ContinueEnabled)
        .Property("IsAsking", &MenuControl::IsAsking)
        .Property("ControlModeRotationSensitvity", &MenuControl::ControlModeRotationSensitvity,
                  &MenuControl::SetControlModeRotationSensitvity)
        .Property("VolumeMusic", &MenuControl::VolumeMusic, &MenuControl::SetVolumeMusic)
        .Property("VolumeSfx", &MenuControl::VolumeSfx, &MenuControl::SetVolumeSfx)
        .Property("PinnedStick", &MenuControl::PinnedStick, &MenuControl::SetPinnedStick)
        .Property("RightPanelRotate", &MenuControl::RightPanelRotate, &MenuControl::SetRightPanelRotate)
        .Property("SkipIntro", &MenuControl::SkipIntro, &MenuControl::SetSkipIntro)
        .Property("DisableFlashes", &MenuControl::DisableFlashes, &MenuControl::SetDisableFlashes)
        .Property("GameplayDataLogging", &MenuControl::GameplayDataLogging, &MenuControl::SetGameplayDataLogging)
        .Property("CurrentResolution", &MenuControl::CurrentResolution)
        .Property("CurrentLanguage", &MenuControl::CurrentLanguage)
        .Method("SetCurrnetMenuPanel", static_cast<void (MenuControl::*)(int)>(&MenuControl::SetCurrnetMenuPanel))
        .Method("SetCurrnetMenuPanel",
                static_cast<void (MenuControl::*)(EMenuCurrentView)>(&MenuControl::SetCurrnetMenuPanel))
        .Method("SetPreviousPanel", &MenuControl::SetPreviousPanel)
        .Method("ExitGame", &MenuControl::ExitGame)
        .Method("ContinueGame", &MenuControl::ContinueGame)
        .Method("AskToLeave", &MenuControl::AskToLeave)
        .Method("ConfirmLeave", &MenuControl::ConfirmLeave)
        .Method("ConfirmNewGame", &MenuControl::ConfirmNewGame)
        .Method("CloseQuestion", &MenuControl::CloseQuestion)
        .Method("DoHideButtons", &MenuControl::DoHideButtons)
        .Method("DoShowButtons", &MenuControl::DoShowButtons)
        .Method("ShowCredits", &MenuControl::ShowCredits)
        .Method("HideCredits", &MenuControl::HideCredits)
        .Method("MajorButtonClick", &MenuControl::MajorButtonClick)
        .Method("MinorButtonClick", &MenuControl::MinorButtonClick)
        .Method("ReloadMenu", &MenuControl::ReloadMenu)
        .Method("SetGameDifficulty", &MenuControl::SetGameDifficulty)
        .Method("SetNextGameDifficulty", &MenuControl::SetNextGameDifficulty)
        .Method("SetPrevGameDifficulty", &MenuControl::SetPrevGameDifficulty)
        .Method("SetCharacter", &MenuControl::SetCharacter)
        .Method("SetNextCharacter", &MenuControl::SetNextCharacter)
        .Method("SetPrevCharacter", &MenuControl::SetPrevCharacter)
        .Method("StartGame", &MenuControl::StartGame)
        .Method("ConfirmExtraInfo", &MenuControl::ConfirmExtraInfo)
        .Method("DoShowExtraInfo", &MenuControl::DoShowExtraInfo)
        .Method("DoHideExtraInfo", &MenuControl::DoHideExtraInfo)
        .Method("ResetGame", &MenuControl::ResetGame)
        .Method("ApplySettings", &MenuControl::ApplySettings)
        .Method("RejectSettings", &MenuControl::RejectSettings)
        .Method("ResetSettings", &MenuControl::ResetSettings)
        .Method("NextLanguage", &MenuControl::NextLanguage)
        .Method("PrevLanguage", &MenuControl::PrevLanguage)
        .Method("SetPreviewSfx", &MenuControl::SetPreviewSfx)
        .Method("SetPreviewMusic", &MenuControl::SetPreviewMusic)
        .Method("ShowAchievementsIfIOSorAndroid", &MenuControl::ShowAchievementsIfIOSorAndroid)
        .Method("ShowLeaderboardIfIOSorAndroid", &MenuControl::ShowLeaderboardIfIOSorAndroid);
}

// The music muted here stays so until RadioStatic starts during first activation and lifts the
// mute.
void MenuControl::OnCreated() {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->MuteMusic(true);
    if (_optionsPanel) _optionsPanel->ShowVersion();
    if (_scorePanel) _scorePanel->ChooseMemory();
}

// The order matters: the language is bound before the credits and records look up their texts, and
// _currentPanel is set before the iris opens so that navigation and the back key have a panel to
// start from.
void MenuControl::OnFirstActivation() {
    const Ref<Settings> settings = Settings::Data();
    if (settings) {
        // ReloadMenu only raises a flag, so several updates before the next frame lead to a single
        // reload. Reload takes this subscription off again.
        settings->OnSettingsUpdated.Add(this, &MenuControl::ReloadMenu);
        settings->LocalizationManager().Bind(settings->CurrentLanguageCode());
    }
    const Ref<GameSessionData> session = GameSessionData::Instance();
    if (session) session->Reset();

    ShowDecor();
    LoadGameListing();
    LoadAchievements();
    InitializeCredits();
    StartRoutine(BackAnimations());
    StartRoutine(RadioStatic());
    StartRoutine(LoadRecords());
    CustomInitialize();

    // A dispatcher wired in the scene wins. The search includes inactive objects because input may
    // be switched off at this moment; without a dispatcher CheckBackButtton ignores the key.
    if (!eventSystem) eventSystem = Scene::Find<UiDispatcher>(Search::IncludeInactive);
    _currentPanel = _buttonPanel.Get();
    if (_difficultyPanel) _difficultyPanel->Set(*this);
    if (_buttonPanel) _buttonPanel->Set(*this);
    ShowMenu(true, 0, nullptr);
    if (session) session->Conclusion().ClearConclusionData();
}

// Lets the two panels adapt to the language. It works without options too, passing an empty code.
void MenuControl::CustomInitialize() {
    const std::string language = Settings::Data() ? Settings::Data()->CurrentLanguageCode() : "";
    if (_buttonPanel) _buttonPanel->LanguageCustomize(language);
    if (_difficultyPanel) _difficultyPanel->LanguageCustomize(language);
}

void MenuControl::OnFrame() {
    // From the first frame on, button clicks are audible. Panel changes made while the menu is
    // still being set up pass in silence.
    _initialized = true;
    // The exchange reads and clears the flag in one step, so the work runs once per request.
    // _updateSliders starts out true, which makes the first frame fill the sliders.
    if (std::exchange(_updateSliders, false)) SetSliderValues();
    if (std::exchange(_forceReload, false)) StartRoutine(Reload());
    CheckBackButtton(Input::Keyboard(Key::Escape).wentDown);
}

// Navigation.

CreditsPanel* MenuControl::GetCreditsPanel() const {
    return _creditsPanel.Get();
}

ChallengePanel* MenuControl::GetChallengePanel() const {
    return _challengePanel.Get();
}

DifficultyPanel* MenuControl::GetDifficultyPanel() const {
    return _difficultyPanel.Get();
}

// Takes a plain number, so a value that matches no view is possible; it ends in the default branch
// as null, just like a view without an entry. A listed view also gives null if the scene has not
// wired its panel.
MenuPanel* MenuControl::GetPanel(int view) const {
    using enum ::EMenuCurrentView;
    switch (static_cast<EMenuCurrentView>(view)) {
        case MENU: return _buttonPanel.Get();
        case MENU_SETTINGS: return _optionsPanel.Get();
        case MENU_ACHIEVEMENTS: return _scorePanel.Get();
        case MENU_CREDITS: return _creditsPanel.Get();
        case MENU_DIFFICULTY: return _difficultyPanel.Get();
        case MENU_GAME_MODE: return _modePanel.Get();
        case Menu_CHALLENGE_MODE: return _challengePanel.Get();
        case MENU_CLASSIC_MODE: return _gamePanel.Get();
        case MENU_RATE: return _ratePanel.Get();
        case MENU_OUR_GAMES: return _ourGamesPanel.Get();
        default: return nullptr;
    }
}

void MenuControl::SetCurrnetMenuPanel(EMenuCurrentView newPanel) {
    // A view without a panel leaves the present one where it is, rather than hiding it and showing nothing.
    MenuPanel* panel = GetPanel(static_cast<int>(newPanel));
    // Asking for the panel already showing must not hide and show it again. The click below still
    // sounds in that case.
    if (panel && panel != _currentPanel.Get()) {
        ChangeView(panel, _currentPanel.Get());
        _currentPanel = panel;
    }
    MajorButtonClick();
}

// The way back is a property of the panel, not a history: BackView names one fixed view, however
// the player got here.
void MenuControl::SetPreviousPanel() {
    if (_currentPanel) SetCurrnetMenuPanel(_currentPanel->BackView());
}

// Either side may be null, which leaves out that half of the change. _currentPanel is not touched
// here; the caller updates it.
void MenuControl::ChangeView(MenuPanel* newView, MenuPanel* oldView) {
    // The base panel's hide: the rating panel's own Hide is a way out of it, not a slide.
    if (oldView) oldView->MenuPanel::Hide();
    if (newView) newView->Show();
}

void MenuControl::CheckBackButtton(bool isKeyDown) {
    // The key counts only while the dispatcher is switched on, so it is blocked together with
    // pointer input, and not once an ending has begun.
    if (!isKeyDown || !eventSystem || !eventSystem->IsSwitchedOn() || IsEnding()) return;
    // A question or the consent over the panel is put away first, as the way back from where the player is.
    if (IsAsking()) {
        CloseQuestion();
        MinorButtonClick();
        return;
    }
    if (_extraInfoShown) {
        DoHideExtraInfo();
        MinorButtonClick();
        return;
    }
    MenuPanel* current = _currentPanel.Get();
    if (!current) return;

    // A panel with no way back is the outermost one, so the key quits the game from here, without
    // the leave question.
    if (current->BackView() == EMenuCurrentView::NONE) {
        // Unlike ChangeView, this goes through the panel's own Hide.
        current->Hide();
        End(EMenuEndAction::EXIT_GAME);
        return;
    }
    // The credits' animation is reset before leaving. The options drop unapplied changes in the
    // same place, since going back by key does not confirm them.
    if (current == _creditsPanel.Get() && current->GetSimpleAnimation()) current->GetSimpleAnimation()->_Reset();
    if (current == _optionsPanel.Get()) RejectSettings();
    SetPreviousPanel();
}

// With show true the iris opens, with false it closes. The callback moves into the fade's
// settings, so a caller can chain work to the closing, as Reload does with loading the scene.
void MenuControl::ShowMenu(bool show, float delay, std::function<void()> onEnd) {
    StartRoutine(GUIHelper::DoCircleFade(
        {.fadeIn = show, .time = IRIS_TIME, .initalDelay = delay, .concluderFlag = show, .onEnd = std::move(onEnd)}));
}

// Ending the menu.

void MenuControl::End(EMenuEndAction action, std::string gameLevel) {
    // Input stays live while the iris closes; a second way out must not start a second ending.
    if (IsEnding()) return;
    // Both values are stored before the routine starts, because EndMenu reads them from the
    // members rather than from arguments. Setting the action also makes IsEnding true, which turns
    // away later calls.
    _endAction = action;
    _gameLevel = std::move(gameLevel);
    StartRoutine(EndMenu());
}

void MenuControl::ExitGame() {
    End(EMenuEndAction::EXIT_GAME);
}

void MenuControl::ContinueGame() {
    End(EMenuEndAction::CONTINUE_GAME, "level_survival");
}

// One question at a time, and none once the menu is ending. The panel beneath stays current, so
// closing the question needs no navigation.
void MenuControl::OpenQuestion(MenuPanel* question) {
    if (IsEnding() || IsAsking() || !question) return;
    _openQuestion = question;
    question->Show();
}

void MenuControl::CloseQuestion() {
    // The reference is emptied before Hide runs, so IsAsking is already false while the panel goes
    // away. With no question open nothing happens.
    if (MenuPanel* question = std::exchange(_openQuestion, {}).Get()) question->Hide();
}

void MenuControl::AskToLeave() {
    // A scene without a leave question quits at once instead of leaving the button dead.
    if (!_leaveQuestion) return ExitGame();
    OpenQuestion(_leaveQuestion.Get());
    MajorButtonClick();
}

void MenuControl::ConfirmLeave() {
    // When the scene has this question, the answer counts only while it is the open one. A second
    // press as the panel slides away finds _openQuestion empty and is dropped.
    if (_openQuestion.Get() != _leaveQuestion.Get()) return;
    CloseQuestion();
    ExitGame();
}

void MenuControl::ConfirmNewGame() {
    if (_openQuestion.Get() != _newGameQuestion.Get()) return;
    CloseQuestion();
    // Must be set before LaunchGame: it records that the player agreed to lose the saved game, so
    // that the same question need not stand in the way again.
    _replacingSavedGameAgreed = true;
    LaunchGame();
}

bool MenuControl::ContinueEnabled() const {
    return GameSessionData::Instance() && GameSessionData::Instance()->CanBeLoaded();
}

// Runs in game time from the moment of End: the tweens start at 0 s, the iris closes from 1 s to 2
// s, and the chosen action follows at 3 s. Leaving earlier would cut off the closing.
Routine MenuControl::EndMenu() {
    EndMenuHandler.Raise();
    if (_endAction == EMenuEndAction::CONTINUE_GAME) {
        DoHideButtons();
    } else if (_endAction == EMenuEndAction::START_GAME) {
        StartGameHandler.Raise();
    }
    co_await Seconds(BEFORE_IRIS);
    ShowMenu(false, 0, nullptr);
    co_await Seconds(AFTER_IRIS);

    switch (_endAction) {
        case EMenuEndAction::CONTINUE_GAME: DoContinueGame(); break;
        case EMenuEndAction::START_GAME: DoStartGame(); break;
        case EMenuEndAction::EXIT_GAME: DoExitGame(); break;
        case EMenuEndAction::NONE: break;
    }
}

void MenuControl::DoContinueGame() {
    // The session is marked for loading before the scene change, so the mark is in place when the
    // survival level starts.
    if (GameSessionData::Instance()) GameSessionData::Instance()->SetToLoad(true);
    Loading::GoTo(_gameLevel);
}

void MenuControl::DoExitGame() {
    World::RequestQuit();
    // The playtime is written after the request to quit, so this relies on RequestQuit returning
    // rather than ending the program on the spot.
    if (Settings::Data()) Settings::Data()->PlayerProfile().AddRecord("Playtime", Clock::GameTime());
}

void MenuControl::DoHideButtons() {
    HideButtons.Raise();
}

void MenuControl::DoShowButtons() {
    ShowButtons.Raise();
}

void MenuControl::MajorButtonClick() {
    if (_initialized) GlobalTools::PlaySound("MenuSelectMajor");
}

void MenuControl::MinorButtonClick() {
    if (_initialized) GlobalTools::PlaySound("MenuSelectMinor");
}

// Gives a moment on the game clock, not a duration. At game time 40 with limits 12 and 30 the
// result lies between 52 and 70, to be compared with Clock::GameTime().
float MenuControl::GetNextInterruptionTime(float min, float max) {
    return Clock::GameTime() + Random::Float(min, max);
}

void MenuControl::RemoveOnCanBeLoaded(const Tracked* owner) {
    if (const Ref<GameSessionData> session = GameSessionData::Instance()) session->on_can_be_loaded.RemoveAll(owner);
}

Routine MenuControl::Reload() {
    // Unsubscribing first keeps an options update during the wait from asking for another reload.
    if (Settings::Data()) Settings::Data()->OnSettingsUpdated.RemoveAll(this);
    co_await Seconds(BEFORE_RELOAD);
    // The load waits for the iris callback so that the scene is not replaced in view. The callback
    // captures nothing and so does not depend on this menu still existing. Loading the scene under
    // its own name builds the menu anew with the current options.
    ShowMenu(false, 0, [] {
        if (SoundManager::Instance()) SoundManager::Instance()->Stop();
        Scene::Load(Scene::Name());
    });
}

// The menu's background life.

void MenuControl::ShowDecor() {
    // Names of the decors already visible. Several decors may share an object name as variants of
    // one thing; once one shows, later ones of that name are not drawn for and keep the state they
    // had.
    std::set<std::string> shown;
    for (const Ref<UiImage>& decor : _decors) {
        if (!decor) continue;
        Object& object = decor->GetObject();
        if (!shown.contains(object.Name())) object.SetActive(Random::Int(0, 100) <= _chanceToShowDecor);
        // The name counts as taken only if the decor can really be seen: a hidden parent or a
        // switched-off image leaves the chance to the next one.
        if (object.IsActiveInScene() && decor->IsSwitchedOn()) shown.insert(object.Name());
    }
}

Routine MenuControl::BackAnimations() {
    float next = GetNextInterruptionTime(AMBIENCE_MIN, AMBIENCE_MAX);
    while (!IsEnding()) {
        // The check for an empty list guards the random index below. With no animations the loop
        // simply idles until the menu ends.
        if (Clock::GameTime() > next && !_backAnimations.empty()) {
            next = GetNextInterruptionTime(AMBIENCE_MIN, AMBIENCE_MAX);
            // The upper bound is taken as exclusive, as the index by size below also requires. The
            // draw is therefore 0 or 1, giving even odds for either direction.
            const bool away = Random::Int(0, 2) == 1;
            const Ref<SimpleAnimation>& element =
                _backAnimations[Random::Int(0, static_cast<int>(_backAnimations.size()))];
            if (element) {
                // The rotation is set before the animation starts, so the element already faces
                // the right way when it moves: unturned for Hide, mirrored for Show.
                element->GetTransform().SetLocalRotation(FromEuler(away ? Vec3{0, 0, 0} : MIRRORED));
                if (away) {
                    element->Hide();
                } else {
                    element->Show();
                }
            }
        }
        co_await Seconds(AMBIENCE_CHECK);
    }
}

Routine MenuControl::RadioStatic() {
    // Lifts the mute set in OnCreated. The first static still waits for a drawn pause of 12 to 30
    // seconds.
    if (SoundManager::Instance()) SoundManager::Instance()->MuteMusic(false);
    float next = GetNextInterruptionTime(AMBIENCE_MIN, AMBIENCE_MAX);
    while (!IsEnding()) {
        if (Clock::GameTime() > next) {
            next = GetNextInterruptionTime(AMBIENCE_MIN, AMBIENCE_MAX);
            GlobalTools::PlaySound("RadioStatic");
        }
        co_await Seconds(AMBIENCE_CHECK);
    }
}
