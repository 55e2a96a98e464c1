// A day in the shelter: StartDay writes the journal and opens the view of the room; EndDay closes it, carries out the
// day's decisions and lets the nights pass, as many as it takes for somebody to be at home again.
#include "data/Tags.h"
#include "data/items/Item.h"
#include "data/session/GameSessionData.h"
#include "data/setups/GameSetup.h"
#include "data/text/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/Character.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/family/ItemManager.h"
#include "shelter/family/RationManager.h"
#include "shelter/journal/SurvivalGUI.h"

namespace {

/// Nights pass while nobody is at home, but not for ever, whatever the records do.
constexpr int MAX_EMPTY_NIGHTS = 1000;

}  // namespace

// Swaps the one running day routine for another. The caller may itself be the routine that gets
// stopped, as when EndDay hands over to StartDay, so callers do nothing more after this call.
void SurvivalControl::RunDayRoutine(engine::Routine routine) {
    const engine::RoutineId previous = _dayRoutine;
    // Cleared before the stop, so the field does not keep naming a routine that is on its way out.
    _dayRoutine = engine::RoutineId::None;
    if (previous != engine::RoutineId::None) StopRoutine(previous);
    _dayRoutine = StartRoutine(std::move(routine));
}

// Serves new and loaded days alike. ToLoad() tells them apart and has to keep its value until the
// last step, because PrepareDay and PaginateAndSave both read it after a wait.
engine::Routine SurvivalControl::StartDay() {
    co_await engine::Seconds(0.25f);
    PrepareDay();
    co_await engine::Seconds(1);
    PaginateAndSave();
    _state = ESurvivalState::DAY_INTRO;
    _survivalGUI->FadeScene(true);
    co_await engine::Seconds(1);

    _survivalGUI->EnableDust(true);
    _survivalGUI->ShowTimer(false);
    _state = ESurvivalState::SCENE_PREVIEW;
    TryUnlockAchievementsDuringGame();
    InvokeShowContinue();
    co_await engine::Seconds(0.5f);

    EnableControl(true);
    // From here on the session counts as an ordinary running game. Clearing the mark earlier would
    // make a loaded day draw a second event.
    Data().SetToLoad(false);
    RefreshInteractors();
}

void SurvivalControl::PrepareDay() {
    GameSessionData& session = Data();
    const bool newDay = !session.ToLoad();
    std::string& dayText = _survivalGUI->DayText();
    // Appended, not assigned: whatever the day text already holds stays in front of the day
    // number.
    dayText += engine::Format(Localized(Tags::DAY_VAL_STR), session.DaysSurvived());
    _survivalGUI->SetTitleText(dayText);
    _survivalGUI->ShowTimer(true);
    _survivalGUI->SetStatusText();

    if (_theEnd) {
        GenerateEndInfo();
    } else {
        GenerateStatusInfo();
        UpdateExpeditionInfo();
    }
    // A loaded day skips the selection and keeps the event it was saved with.
    if (newDay) _eventManager->SelectEventWithExpeditionPlanning(false, session.DaysSurvived(), true);

    // Comes after the selection because today's event can itself demand the return; the manager's
    // own flag is the second way to ask for it.
    if (Character* explorer = _eventManager->CurrentExpeditionChar()) {
        const SurvivalEvent* event = _eventManager->CurrentEvent();
        if ((event && event->ForceReturnFromExpedition()) || _eventManager->ForceReturnFromExpedition()) {
            explorer->ComeBackFromExpedition(false);
        }
    }
    // Reset even when nobody was away, so a request holds for one morning and cannot call back a
    // later explorer.
    _eventManager->SetForceReturnFromExpedition(false);

    _survivalGUI->SetEventText(GetEventInfo());
    ShowCollectedItems();
    OnDayStart.Raise();
    PlayStartDaySound(true);
    _survivalGUI->OutputStatus();
}

// Runs after PrepareDay has output the status text, since the pages are cut from that text.
void SurvivalControl::PaginateAndSave() {
    _survivalGUI->ProcessStatusTextPages();
    _survivalGUI->ShowStatusDoodle3(20);
    _survivalGUI->ShowStatusDoodleLong3(20);
    _survivalGUI->ShowActiveDoodles(_survivalGUI->CurrentStatusPage(), _survivalGUI->CurrentlyUsedStatusLabel());

    GameSessionData& session = Data();
    // A loaded day is already in the save, and a finished game must not be written back as one
    // that can be continued.
    if (session.ToLoad() || _theEnd) return;
    // Saved in the morning, before input is enabled, so the file holds the day with its event
    // chosen but no decision taken.
    if (session.Save(this)) {
        _ownsSaveFile = true;
    } else if (!_ownsSaveFile) {
        // What is left there is another game's, which a new game replaces; the menu must not offer it as this one.
        session.DeleteSavefile();
    }
}

// Rebuilds the look of the room from the session's records, both each morning and for the last day
// in TheEnd.
void SurvivalControl::ShowCollectedItems() {
    const GameSessionData& session = Data();
    // After an absence ending nobody is left to be seen.
    if (!_eventManager->AbsenceFail()) {
        _characterManager->ShowCharacters(false);
        _characterManager->ShowCharacters(true);
    }
    for (const std::string& name : session.RemainingItems()) ShowItem(name, true);
    for (const std::string& name : session.DamagedItems()) {
        const Item* item = _itemManager->GetItemTemplate(name);
        // The damaged picture appears only if the session does not report the item as available;
        // names without a template are skipped.
        if (item && !session.IsAvailable(name, false)) ShowItem(item->SurvivalDmgName(), true);
    }
    _rationManager->ShowAvailableFood();
    _rationManager->ShowAvailableWater();
}

// Everything that changes the family or the stock happens after the last wait, in one go while the
// picture is dark, so no frame shows a half-finished night.
engine::Routine SurvivalControl::EndDay() {
    _survivalGUI->ClearTexts();
    EnableControl(false);
    co_await engine::Seconds(1.5f);
    _state = ESurvivalState::ENTRACTE;
    _survivalGUI->FadeScene(false);
    co_await engine::Seconds(0.25f);
    _survivalGUI->EnableDust(false);
    co_await engine::Seconds(1.25f);

    ResetJournal();
    // The expedition and the event both read the current event, so they come before PassNights,
    // where the event manager is reset.
    SendExpedition();
    if (_eventManager->CurrentEvent()) _eventManager->ExecuteEvent(Data().DaysSurvived());
    TryToUnlockAchievementsDuringGame();
    OnDayEnd.Raise();
    PlayEndDaySound(true);

    // Has to precede PassNights, which moves the day counter past the value tested here.
    ApplyFirstNight();
    PassNights();
    if (CanSurvivalEnd()) {
        EndSurvival();
        // EndSurvival has already started TheEnd. Going on would replace it with StartDay, and the
        // ending would never play.
        co_return;
    }
    if (Data().SetupOrBlank().IsSurvivalGame()) RecordSurvivedDays();
    RunDayRoutine(StartDay());
}

// Puts the journal back to its first status page with the decision panels closed. ForceEnd uses it
// too, so it must work from whichever page is open.
void SurvivalControl::ResetJournal() {
    _survivalGUI->ShowStatusDoodle3(0);
    _survivalGUI->ShowStatusDoodleLong3(0);
    _survivalGUI->ShowEventDoodle({});
    _survivalGUI->ShowEventYesNoDecisionPanel(false);
    _survivalGUI->ShowEventItemDecisionPanel(false);
    _survivalGUI->ShowEventExpeditionPanel(false);
    _survivalGUI->ClearExpeditionText();
    _survivalGUI->ResetStatus();
    HideEventPage.Raise();
    ShowStatusPage1.Raise();
    HideStatusPage2.Raise();
    HideBackButton.Raise();
}

void SurvivalControl::SendExpedition() {
    const SurvivalEvent* event = _eventManager->CurrentEvent();
    // An ordinary event takes the place of an expedition that day. Somebody leaves only when there
    // is no event or when the event itself sends them.
    if (event && !event->ForceExpedition()) return;
    // The plan is dropped even if nobody leaves below; the member is then read from the manager's
    // last choice.
    _eventManager->PlanExpedition(false);
    _survivalGUI->SetExpeditionCustomLabel(std::nullopt);
    Character* member = _eventManager->LastExpeditionChar();
    // One member away at a time: a second would never be asked back.
    if (!member || _eventManager->IsExpeditionRunning()) return;
    if (event) {
        const int days = event->CustomExpeditionTime();
        // The same number as minimum and maximum fixes the length: a custom time of 3 gives a
        // range of 3 to 3.
        member->GoOnExpedition(days, days, event->IgnoreExpeditionEvent(), event->IgnoreExpeditionRisks(),
                               event->ForceExpedition());
    } else {
        member->GoOnExpedition(_eventManager->MinExpeditionTime(), _eventManager->MaxExpeditionTime(), false, false,
                               false);
    }
}

void SurvivalControl::ApplyFirstNight() {
    if (Data().DaysSurvived() != 1) return;
    Character* dad = _characterManager->GetCharacter("dad", false);
    if (dad && !dad->Dead()) dad->SetProgressIndex(dad->ProgressIndex() + 1);
    if (!_characterManager->DayOneFamilyDeathInsanity()) return;

    const int present = Headcount();
    if (present == 1) {
        // A lone survivor gets no sanity roll but goes crazy outright, provided it is one of those
        // who can lead the family.
        if (Character* survivor = _characterManager->GetFirstControlChar()) {
            survivor->SetCrazy(true, true, true);
        } else {
            engine::Log::Warning("Nobody who leads the family is alive to lose heart on the first night.");
        }
        return;
    }
    // Each member lost before the shelter weighs on those who made it.
    const int penalty = _characterManager->StartDeadFamilyMemberPenalty() * (4 - present);
    // Each member rolls separately. With a penalty of 5 per loss and two present, the limit is 5 *
    // (4 - 2) = 10, so one may lose 2 and the other 9.
    for (Character* member : _characterManager->GetCharacters(false)) {
        if (member) member->ChangeSanity(-engine::Random::Int(0, penalty));
    }
}

// Passes at least one night, then goes on while the shelter is empty, somebody still counts as
// alive and no return is due.
void SurvivalControl::PassNights() {
    bool returnIsDue = false;
    // Starts at -1 because the first night is the ordinary one. If somebody is home only after the
    // third night, the count goes 0, 1, 2: two empty nights.
    int emptyNights = -1;
    do {
        PassNight(returnIsDue);
        ++emptyNights;
    } while (Headcount() == 0 && IsAnyoneAlive(true) && !returnIsDue && emptyNights < MAX_EMPTY_NIGHTS);

    if (emptyNights > 0 && IsAnyoneAlive(true) && !_eventManager->GoalFailed() && !_eventManager->GoalAchieved()) {
        // The order matters: the absence event may fail the goal, so GoalFailed() is asked again
        // after it has run.
        if (_eventManager->TryToRunAbsenceEvent(emptyNights, Data().DaysSurvived()) && _eventManager->GoalFailed()) {
            ExecuteAbsence();
        }
    }
    // A due return ends the loop with the shelter still empty, and the explorer comes in only
    // here. After a failed goal nobody comes back.
    if (!_eventManager->GoalFailed() && returnIsDue) {
        if (Character* explorer = _eventManager->CurrentExpeditionChar()) explorer->ComeBackFromExpedition(false);
    }
}

void SurvivalControl::PassNight(bool& returnIsDue) {
    GameSessionData& session = Data();
    _eventManager->UpdateCountdown();
    // The counter moves before the delayed effects, the rations and the family update, so these
    // already belong to the new day.
    session.SetDaysSurvived(session.DaysSurvived() + 1);
    _eventManager->ExecuteDelayedEffectEvents();
    _rationManager->Consume();
    // Reports through returnIsDue that the explorer should come home; PassNights acts on it after
    // the loop.
    _characterManager->Update(session.DaysSurvived(), returnIsDue);
    _eventManager->Reset();

    Character* explorer = _eventManager->CurrentExpeditionChar();
    // An explorer who cannot lead the family is brought back at once when no leader is available,
    // instead of waiting for the return date.
    if (explorer && !_characterManager->AreControlCharsAvailable() && !_characterManager->IsControlChar(explorer)) {
        explorer->ComeBackFromExpedition(true);
    }
}
