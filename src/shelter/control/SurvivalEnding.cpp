// How a game in the shelter ends: the test, the last page of the journal, the verdict and its records, and the way out.
#include "data/Tags.h"
#include "data/profile/GameUnlock.h"
#include "data/profile/Profile.h"
#include "data/session/GameSessionData.h"
#include "data/setups/GameSetup.h"
#include "data/sound/SoundManager.h"
#include "data/text/Localization.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "screens/loading/GUIHelper.h"
#include "screens/loading/Loading.h"
#include "shelter/TheShelter.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/Character.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/journal/SurvivalGUI.h"

namespace {

// The two lists stay apart because GetCharacter is asked with false for these names and with true
// for the special ones.
constexpr const char* FAMILY[] = {"dad", "mom", "son", "daughter"};
constexpr const char* SPECIALS[] = {"dog", "cat", "doc"};

}  // namespace

// Asked after the nights of each day. The order goes from the cheapest certainty to the managers:
// a scavenge-only game has no days to play, and a missing session ends the game instead of being
// read.
bool SurvivalControl::CanSurvivalEnd() const {
    if (GameSetup::IsScavengeOnly(GameType())) return true;
    const engine::Ref<GameSessionData> session = GameSessionData::Instance();
    if (!session || !session->Alive()) return true;
    if (_characterManager->AreControlCharsDeadOrGone(false)) return true;
    return _eventManager->GoalAchieved() || _eventManager->GoalFailed();
}

void SurvivalControl::EndSurvival() {
    // Set before the routine starts: it turns further ForceEnd calls away and keeps
    // PaginateAndSave from writing a save.
    _theEnd = true;
    RunDayRoutine(TheEnd());
}

void SurvivalControl::ExecuteAbsence() {
    // This flag also keeps ShowCollectedItems from bringing the characters back when TheEnd
    // rebuilds the room.
    _eventManager->SetAbsenceFail(true);
    _interactionLock = true;
    for (const char* name : FAMILY) {
        if (Character* member = _characterManager->GetCharacter(name, false)) {
            member->Hide();
            member->HideThoughts();
        }
    }
    for (const char* name : SPECIALS) {
        if (Character* member = _characterManager->GetCharacter(name, true)) member->Hide();
    }
}

void SurvivalControl::ForceEnd(EGameResolution resolution, std::string_view forcedAbsenceEventId) {
    // The first outcome stands; later calls cannot change it or restart the ending.
    if (_theEnd) return;
    // It may come in the middle of a day: the last page starts clean, as it does after a night.
    if (!_survivalGUI->JournalHidden()) InvokeHideJournal();
    EnableControl(false);
    _survivalGUI->ClearTexts();
    ResetJournal();
    switch (resolution) {
        // NONE counts as a loss here, failing the goal without a particular cause.
        case EGameResolution::NONE:
        case EGameResolution::RAIDERS: _eventManager->FailGoal(resolution); break;
        case EGameResolution::ABSENCE_RAIDERS:
        case EGameResolution::ABSENCE_OTHERS:
        case EGameResolution::ABSENCE_ARMY:
        case EGameResolution::ABSENCE_CULT:
        case EGameResolution::ABSENCE_CATS:
            // Only the event id goes on to the manager; the absence resolutions differ here in
            // nothing else.
            _eventManager->ExecuteAbsenceEvent(Data().DaysSurvived(), forcedAbsenceEventId);
            ExecuteAbsence();
            break;
        // Every resolution not listed above is a win, so a new losing one needs its own case.
        default: _eventManager->AchieveGoal(resolution); break;
    }
    // Also stops a StartDay or EndDay that is still waiting, which would otherwise go on with the
    // day over the ending.
    EndSurvival();
}

// Report, verdict, records and room are done without a wait between them, so leaving during the
// later fades cannot cut the records short.
engine::Routine SurvivalControl::TheEnd() {
    co_await engine::Seconds(0.25f);
    WriteFinalReport();
    // The verdict comes before the records and the rewards, and is kept because judging has
    // effects of its own.
    const bool won = JudgeGame();
    if (won) {
        RecordWin();
    } else {
        RecordLoss();
    }
    RecordLength();
    ShowRewards(won);
    ShowCollectedItems();
    ShowEndItems();
    co_await engine::Seconds(1.25f);

    _state = ESurvivalState::DAY_INTRO;
    _survivalGUI->FadeScene(true);
    _survivalGUI->ShowTimer(false);
    _survivalGUI->OutputStatus();
    co_await engine::Seconds(1);
    _survivalGUI->ProcessStatusTextPages();
    _survivalGUI->EnableDust(true);
    _state = ESurvivalState::SCENE_PREVIEW;
    co_await engine::Seconds(2);

    InvokeShowContinue();
    EnableControl(true);
    RefreshInteractors();
    // Only this game's own save goes: one that never saved must not take another, unfinished game with it.
    if (_ownsSaveFile) Data().DeleteSavefile();
    if (GameType() == EGameType::TUTORIAL) TheShelter::Player().UnlockAchievement(Tags::ACH_ATOMIC_DRILL);
}

void SurvivalControl::WriteFinalReport() {
    // A pure scavenge game has no shelter days to close, so it gets the report without the end
    // title.
    if (GameType() != EGameType::SCAVENGE) {
        std::string& dayText = _survivalGUI->DayText();
        dayText += Localized(Tags::END_VAL_STR);
        _survivalGUI->SetTitleText(dayText);
        _survivalGUI->ShowTimer(true);
    }
    // With these flags the report speaks of deaths only and is appended even where it would
    // otherwise be held back.
    for (const char* name : {"daughter", "son", "mom", "dad"}) GenerateCharacterStatus(name, true, true, false);
    GenerateEndInfo();
}

// More than a test: a won challenge is entered in the player's profile here, so it must run once
// per game.
bool SurvivalControl::JudgeGame() {
    GameSessionData& session = Data();
    const GameSetup& setup = session.SetupOrBlank();
    switch (setup.GameType()) {
        case EGameType::FULL:
        case EGameType::SURVIVAL: return _eventManager->GoalAchieved();
        case EGameType::SCAVENGE: return session.WasScavengeSuccessful();
        case EGameType::CHALLENGE_SCAVENGE:
            if (!session.WasScavengeSuccessful()) return false;
            // A scavenge challenge has no goal in the shelter. Marking it achieved lets
            // FillConclusionData, which asks the event manager, report the win.
            _eventManager->SetGoalAchieved(true);
            TheShelter::Player().CompleteScavengeChallenge(setup.Name(), session.ScavengeFinishedTime(),
                                                           engine::Clock::LocalNow(), setup.ScoreId());
            return true;
        case EGameType::CHALLENGE_SURVIVAL:
            // A survival challenge is won by reaching its goal; staying alive alone is not enough.
            if (!_eventManager->GoalAchieved() || !session.TestChallengeConditions()) return false;
            TheShelter::Player().CompleteSurvivalChallenge(setup.Name(), session.DaysSurvived(),
                                                           engine::Clock::LocalNow(), setup.ScoreId());
            return true;
        // Other types, the tutorial among them, are never judged as won.
        default: return false;
    }
}

// Lets the family wear the hats a scavenge challenge unlocks. After a loss the same members are
// given an empty hat id instead.
void SurvivalControl::ShowRewards(bool show) {
    const GameSetup& setup = Data().SetupOrBlank();
    if (setup.GameType() != EGameType::CHALLENGE_SCAVENGE || !setup.DoesUnlockRewards()) return;
    for (const auto& unlock : TheShelter::Player().GetUnlocks(setup.RewardId())) {
        if (!unlock || unlock->Type() != EGameUnlockType::HAT) continue;
        for (Character* member : _characterManager->GetAllCharacters()) {
            if (member && unlock->IsTarget(member->Name())) member->SetHat(show ? unlock->Id() : std::string());
        }
    }
}

void SurvivalControl::ShowEndItems() {
    if (_eventManager->EndCountdownActive()) _survivalGUI->ShowEnd();
}

void SurvivalControl::RunExit(bool fade) {
    // The END state is the guard against leaving twice: a second call during the fade would start
    // the wait again.
    if (_state == ESurvivalState::END) return;
    if (!_survivalGUI->JournalHidden()) InvokeHideJournal();
    _state = ESurvivalState::END;
    // Takes the place of whichever day routine is running, so a day or an ending still in progress
    // does not continue behind the exit.
    RunDayRoutine(EndGame(fade));
}

engine::Routine SurvivalControl::EndGame(bool fade) {
    EnableControl(false);
    if (const auto sound = SoundManager::Instance()) {
        sound->CrossOut(3, sound->MusicSource());
        sound->StopSFX();
    }
    co_await engine::Seconds(1.5f);
    if (fade) {
        _survivalGUI->FadeScene(false);
    } else {
        GUIHelper::MakeObscurerVisible(true);
        // Runs beside this routine, not awaited. Its time of 1 matches the waits below, 0.25 +
        // 0.75 seconds, so the scene changes when the circle has closed.
        StartRoutine(GUIHelper::DoCircleFade({.fadeIn = false, .time = 1}));
    }
    co_await engine::Seconds(0.25f);
    _survivalGUI->EnableDust(false);
    co_await engine::Seconds(0.75f);

    // The tutorial returns to the menu in any case. The conclusion data has to be filled before
    // the change of scene, while the managers can still be asked.
    if (!_exitToMenu && GameType() != EGameType::TUTORIAL) {
        FillConclusionData();
        Loading::GoTo("conclusion", true);
    } else {
        Loading::GoTo("main_menu", false);
    }
}

void SurvivalControl::FillConclusionData() {
    GameSessionData& session = Data();
    session.FillConclusionData(_characterManager->AreControlCharsAvailable(), _eventManager->GoalFailed(),
                               _eventManager->GoalAchieved(), _eventManager->AbsenceFail(), _eventManager->Resolution(),
                               _eventManager->Flags().Int("TimesDefendedBunker"));
    // Taken after the general results are in; the survivors are then added to the same record.
    ConclusionData& conclusion = session.Conclusion();
    for (const char* name : FAMILY) {
        const Character* member = _characterManager->GetCharacter(name, false);
        // Being alive is enough: a member who is away or hidden is listed as well, while a name
        // without a character is skipped.
        if (member && !member->Dead()) conclusion.AddSurvivingChar(name);
    }
    for (const char* name : SPECIALS) {
        const Character* member = _characterManager->GetCharacter(name, true);
        if (member && !member->Dead()) conclusion.AddSurvivingChar(name);
    }
}
