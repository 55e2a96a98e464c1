// The director of the shelter phase. It owns the journal screen and the four managers, builds the family from the
// session, runs the days and the ending, and is the hub of the signals to which the scene binds its animations.
//
// Its code is spread by topic: Start, DayLoop, Journal, Report, Ending, Room, Records and Signals.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameEnums.h"
#include "data/IDestroyable.h"
#include "data/session/ISaveable.h"
#include "engine/scene/Component.h"
#include "shelter/control/DaySound.h"

namespace engine {
class AudioSource;
}

class Character;
class CharacterManager;
class EventManager;
class GameSessionData;
class ItemManager;
class RationManager;
class SurvivalGUI;
class SurvivalInteractor;
enum class EYesAndNoDecision;

class SurvivalControl : public engine::Component, public ISavedShelter, public IDestroyable {
public:
    enum class ESurvivalState {
        NONE,
        START,
        ENTRACTE,       // the picture is dark between two days
        DAY_INTRO,      // it fades in
        SCENE_PREVIEW,  // the room, with the journal closed
        JOURNAL_STATUS,
        JOURNAL_RATIONING,
        JOURNAL_EXPEDITION,
        JOURNAL_EVENT,
        DAY_OUTRO,
        END,  // leaving the scene
    };
    using CustomAction = std::function<void()>;

    static void Describe(engine::TypeBuilder<SurvivalControl>& type);

    /// The scene's controller, or none.
    static SurvivalControl* Find();
    /// The same for those who cannot work without it; throws when there is none.
    static SurvivalControl& Get();

    SurvivalControl();
    ~SurvivalControl() override;

    // Signals for the scene.
    engine::Event<> TimerFadeIn, TimerFadeOut;
    engine::Event<> SceneFadeIn, SceneFadeOut;
    engine::Event<> ShowTheJournal, HideTheJournal;
    /// The journal begins to come back from aside, or to go there; and has done so.
    engine::Event<> ShowTheJournalTemp, HideTheJournalTemp;
    engine::Event<> JournalHidden, JournalShown;
    engine::Event<> ShowContinue, HideContinue;
    engine::Event<> HideBackButton, ShowBackButton;
    engine::Event<> HideNextButton, ShowNextButton;
    engine::Event<> ShowStatusPage1, HideStatusPage1;
    engine::Event<> ShowStatusPage2, HideStatusPage2;
    engine::Event<> ShowRationPage, HideRationPage;
    engine::Event<> ShowEventPage, HideEventPage;
    engine::Event<> ShowExpeditionPage, HideExpeditionPage;
    engine::Event<> FlickerLightOn, FlickerLightOff;
    engine::Event<> FanOn, FanOff;
    engine::Event<> HighlightControls;
    engine::Event<> PageTurned;

    /// After the day's event was carried out, before the night.
    engine::Event<> OnDayEnd;
    /// Never raised.
    engine::Event<> OnDayEndBegin;
    /// Once the day's texts and event are ready.
    engine::Event<> OnDayStart;

    void OnCreated() override;
    void OnFirstActivation() override;
    void OnDestroyed() override;

    GameSessionData& Data() const;
    SurvivalGUI& TheSurvivalGUI() const { return *_survivalGUI; }
    RationManager& TheRationManager() const { return *_rationManager; }
    ItemManager& TheItemManager() const { return *_itemManager; }
    CharacterManager& TheCharacterManager() const { return *_characterManager; }
    EventManager& TheEventManager() const { return *_eventManager; }

    ESurvivalState State() const { return _state; }
    bool IsInputAllowed() const { return _inputAllowed; }
    bool HasEnded() const { return _theEnd; }
    /// Allows journal input, room effects and the pause menu, or none of them.
    void EnableControl(bool enable);
    /// While the journal is closed or aside.
    bool JournalLocked() const { return _journalLocked; }
    /// Blocks taps on the room.
    bool InteractionLock() const { return _interactionLock; }
    void SetInteractionLock(bool locked);
    /// Whether leaving goes to the main menu instead of the conclusion.
    bool ExitToMenu() const { return _exitToMenu; }
    void SetExitToMenu(bool toMenu) { _exitToMenu = toMenu; }

    /// The family members who are at home.
    int Headcount() const;
    bool IsAnyoneAlive(bool goneIsDead) const;

    // The room's objects, through the journal screen.
    bool ShowItem(std::string_view name, bool show, engine::Object* parent = nullptr);
    void ShowItem(engine::Object* item, bool show);
    bool IsItemVisible(engine::Object* item) const;
    bool IsShown(std::string_view name, engine::Object* parent = nullptr) const;
    void ShowTooltip(bool show, const std::string& val1, const std::string& val2, float x, float y);
    void RefreshInteractors();
    void ReportInteractorFocus(SurvivalInteractor* interactor);

    // The journal.
    /// One step forward or back. Steps that come too fast, or while input is locked, are ignored.
    void PushState();
    void PullState();
    /// Opens it without any of PushState's checks.
    void OpenJournal();
    /// False while the day's question is unanswered.
    bool CanEndDay() const;
    void ValidateEndDay();
    void DecideYes();
    void DecideNo();
    /// Give everybody a ration or, when everybody has one, take them all back.
    void DoActivateFoodAllChars();
    void DoActivateWaterAllChars();
    void ToggleJournalTemp();
    void ShowJournalTemp();
    void HideJournalTemp();
    void FlipJournalPage() { ShowJournalTemp(); }
    void DoHighlightControls() { HighlightControls.Raise(); }

    // Each of these raises the signal of its name.
    void InvokeTimerFadeIn() { TimerFadeIn.Raise(); }
    void InvokeTimerFadeOut() { TimerFadeOut.Raise(); }
    void InvokeSceneFadeIn() { SceneFadeIn.Raise(); }
    void InvokeSceneFadeOut() { SceneFadeOut.Raise(); }
    void InvokeShowNextButton() { ShowNextButton.Raise(); }
    void InvokeHideNextButton() { HideNextButton.Raise(); }
    void InvokeShowBackButton() { ShowBackButton.Raise(); }
    void InvokeHideBackButton() { HideBackButton.Raise(); }
    void InvokeShowStatusPage1() { ShowStatusPage1.Raise(); }
    void InvokeShowStatusPage2() { ShowStatusPage2.Raise(); }
    void InvokeHideStatusPage1() { HideStatusPage1.Raise(); }
    void InvokeHideStatusPage2() { HideStatusPage2.Raise(); }
    void InvokeShowExpeditionPage() { ShowExpeditionPage.Raise(); }
    void InvokeHideExpeditionPage() { HideExpeditionPage.Raise(); }
    void InvokeShowEventPage() { ShowEventPage.Raise(); }
    void InvokeHideEventPage() { HideEventPage.Raise(); }
    void InvokeHideRationPage() { HideRationPage.Raise(); }
    void InvokePageTurned() { PageTurned.Raise(); }
    void HandleHiddenJournal() { JournalHidden.Raise(); }
    void HandleShowJournal() { JournalShown.Raise(); }

    // The signals that do more than being raised.
    void InvokeShowJournal();
    void InvokeHideJournal();
    void InvokeShowContinue();
    void InvokeHideContinue();
    void InvokeShowRationPage();
    void InvokeShowJournalTemp(CustomAction action);
    void InvokeHideJournalTemp(CustomAction action);

    // What plays at the start of the next day and at the end of this one. A pending sound of higher priority refuses.
    bool SetStartDaySound(std::string name, int priority) {
        return _startDaySound.SetSingle(std::move(name), priority);
    }
    bool SetEndDaySound(std::string name, int priority) { return _endDaySound.SetSingle(std::move(name), priority); }
    bool SetStartDayGroupSound(std::string group, int priority) {
        return _startDaySound.SetGroup(std::move(group), priority);
    }
    bool SetEndDayGroupSound(std::string group, int priority) {
        return _endDaySound.SetGroup(std::move(group), priority);
    }
    bool IsStartSound() const { return _startDaySound.IsPending(); }
    /// Plays what is pending for the slot; `clear` empties it.
    void PlayStartDaySound(bool clear) { PlayDaySound(_startDaySound, clear); }
    void PlayEndDaySound(bool clear) { PlayDaySound(_endDaySound, clear); }
    bool IsEndSound() const { return _endDaySound.IsPending(); }

    // The room.
    void FlickerLightsGo();
    void FlyControlGo();
    /// At most once in ten seconds.
    void ToggleFan();
    void ToggleFanOn();
    void ToggleFanOff();

    // The end.
    bool CanSurvivalEnd() const;
    /// Ends the game now with that outcome. An absence ending plays the absence event of that name, or any.
    void ForceEnd(EGameResolution resolution, std::string_view forcedAbsenceEventId);
    void Exit() { RunExit(true); }
    void RunExit(bool fade);
    /// For trying the rating prompt: counts three wins.
    void TestRating();
    /// The shelter has no cursor of its own.
    void ResetCursor() {}

    /// For the two achievements that events count towards.
    void ProgressAchievement(std::string_view name, int val);

    void PrepareToLoad() override;
    void SaveGame(engine::NrbfWriter& file) const override;
    void LoadGame(engine::NrbfReader& file) override;

    /// False for a moment after each step of the journal.
    bool CanNextClick = true;

private:
    using Words = std::vector<std::string>;

    // Start
    void FitEventLabelToLanguage();
    void SetUpNewGame();
    void AddFamily();
    void UnpackCollectedItems();
    void StartSurvival();
    void StockShelter();
    void BeginStory();

    // DayLoop
    engine::Routine StartDay();
    void PrepareDay();
    void PaginateAndSave();
    void ShowCollectedItems();
    engine::Routine EndDay();
    void ResetJournal();
    void SendExpedition();
    void ApplyFirstNight();
    void PassNights();
    void PassNight(bool& returnIsDue);
    void RunDayRoutine(engine::Routine routine);

    // Journal
    bool AcceptStep();
    engine::Routine DisableNextClick(float seconds);
    engine::Routine OpenJournalWithInputDelay();
    void ContinueFromRoom();
    bool TurnStatusPageForward();
    bool TurnStatusPageBack();
    engine::Routine InvokeShowStatusPage(int oldPage, int newPage);
    void EnterRationPage();
    void EnterExpeditionPage();
    void EnterEventPage();
    void AnnouncePageTurn();
    void Decide(EYesAndNoDecision decision);

    // Report
    void GenerateStatusInfo();
    void GenerateIntro();
    void ReportStock(std::string_view heading, const Words& stock);
    bool GenerateCharacterStatus(std::string_view charName, bool onlyDeath, bool forceAppend, bool localized);
    void ReportInventory(Character& member);
    const std::string& GetEventInfo();
    void GenerateEndInfo();
    void UpdateExpeditionInfo();

    // Ending
    void EndSurvival();
    void ExecuteAbsence();
    engine::Routine TheEnd();
    void WriteFinalReport();
    bool JudgeGame();
    void ShowRewards(bool show);
    void ShowEndItems();
    engine::Routine EndGame(bool fade);
    void FillConclusionData();

    // Room
    engine::Routine ControlDecor();
    engine::Routine FlickerLights(int count);
    engine::Routine HandleParticles();
    engine::Routine ControlCharacterBehaviour(Character* character);

    // Signals
    void LockJournal() { _journalLocked = true; }
    void UnlockJournal() { _journalLocked = false; }
    static void PlayGroupSound(std::string_view group);
    static void PlayDaySound(DaySound& sound, bool clear);
    EGameType GameType() const;

    // Records
    void TryUnlockAchievementsBeforeGame();
    void TryUnlockAchievementsDuringGame();
    void TryToUnlockAchievementsDuringGame();
    void RecordRescues();
    void RecordSupplies();
    void RecordSurvivedDays();
    void RecordWin();
    void RecordLoss();
    void RecordLength();

    std::unique_ptr<SurvivalGUI> _survivalGUI;
    std::unique_ptr<RationManager> _rationManager;
    std::unique_ptr<ItemManager> _itemManager;
    std::unique_ptr<CharacterManager> _characterManager;
    std::unique_ptr<EventManager> _eventManager;

    ESurvivalState _state = ESurvivalState::NONE;
    /// StartDay, EndDay or TheEnd: one at a time.
    engine::RoutineId _dayRoutine = engine::RoutineId::None;
    bool _inputAllowed = false;
    bool _theEnd = false;
    bool _exitToMenu = false;
    bool _journalLocked = true;
    bool _interactionLock = false;
    /// There is no session, or its save was damaged; the scene is not played.
    bool _abandoned = false;
    /// Whether the save file is this game's, and not that of another, unfinished one.
    bool _ownsSaveFile = false;
    DaySound _startDaySound;
    DaySound _endDaySound;
    engine::Ref<engine::AudioSource> _fanNoise;
    float _nextFanUpdate = 0;  // game time
    std::vector<engine::Ref<SurvivalInteractor>> _survivalInteractors;
    engine::Ref<SurvivalInteractor> _interactorInFocus;
};

inline engine::EnumNames NamesOf(SurvivalControl::ESurvivalState) {
    return {"NONE",
            "START",
            "ENTRACTE",
            "DAY_INTRO",
            "SCENE_PREVIEW",
            "JOURNAL_STATUS",
            "JOURNAL_RATIONING",
            "JOURNAL_EXPEDITION",
            "JOURNAL_EVENT",
            "DAY_OUTRO",
            "END"};
}
