// The player's way through the journal: from the room to the status pages, the rations, the expedition and the event,
// and back. Steps that come too fast, or while input is locked, are ignored.
#include <algorithm>

#include "data/GlobalTools.h"
#include "data/session/GameSessionData.h"
#include "data/setups/GameSetup.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/journal/SurvivalGUI.h"
#include "shelter/journal/widgets/RationsCharacter.h"

namespace {

// PushState and PullState both pass through AcceptStep, which closes the way to further steps for
// this long.
constexpr float CLICK_GUARD_SECONDS = 0.3f;
constexpr char PAGE_SOUND[] = "Survival_DiaryPage";
constexpr char CONFIRM_SOUND[] = "DiaryConfirm";

/// Gives everybody that ration, or, when nobody who is at home lacks it, takes them all back.
void ToggleRationForAll(bool isFood) {
    const auto widgets = engine::Scene::FindAll<RationsCharacter>();
    const auto lacks = [isFood](const RationsCharacter* widget) {
        return !(isFood ? widget->FoodRationed() : widget->WaterRationed());
    };
    // Availability counts only in this test. If dad and mom are at home with food and the son is
    // away without it, anyLacks is false and the rations are taken back.
    const bool anyLacks = std::ranges::any_of(widgets, [&lacks](const RationsCharacter* widget) {
        return lacks(widget) && CharacterManager::IsCharAvailable(widget->DecisionChar());
    });
    for (RationsCharacter* widget : widgets) {
        // The widget calls flip a ration, so while rations are being given out a widget that
        // already has one is passed over; flipping it would take that ration away.
        if (anyLacks && !lacks(widget)) continue;
        if (isFood) {
            widget->DoActivateFoodSilent();
        } else {
            widget->DoActivateWaterSilent();
        }
    }
    GlobalTools::PlaySound(CONFIRM_SOUND);
}

}  // namespace

// The gate in front of PushState and PullState. The guard routine is started before input and
// visibility are tested, so even a step refused because input is locked or the journal is hidden
// holds back the next click for 0.3 seconds.
bool SurvivalControl::AcceptStep() {
    if (!CanNextClick) return false;
    StartRoutine(DisableNextClick(CLICK_GUARD_SECONDS));
    return _inputAllowed && !_survivalGUI->JournalHiddenTemp();
}

engine::Routine SurvivalControl::DisableNextClick(float seconds) {
    CanNextClick = false;
    co_await engine::Seconds(seconds);
    CanNextClick = true;
}

void SurvivalControl::OpenJournal() {
    StartRoutine(OpenJournalWithInputDelay());
}

// Locks input before the journal is asked to appear and lifts that lock a second later, so
// AcceptStep refuses clicks made in between. The state is set at once, which makes the next
// accepted step turn a status page instead of opening the journal again.
engine::Routine SurvivalControl::OpenJournalWithInputDelay() {
    _inputAllowed = false;
    _state = ESurvivalState::JOURNAL_STATUS;
    _interactorInFocus = nullptr;
    _survivalGUI->ShowJournalTemp(true, [this] { HandleShowJournal(); });
    InvokeShowJournal();
    InvokeHideContinue();
    co_await engine::Seconds(1);
    _inputAllowed = true;
}

// Each case moves to the next state and raises the events that swap the pages. A case that breaks
// also announces the page turn; a case that returns leaves without the sound, either because
// nothing turned or because the journal is only now being opened.
void SurvivalControl::PushState() {
    if (!AcceptStep()) return;
    switch (_state) {
        case ESurvivalState::SCENE_PREVIEW: ContinueFromRoom(); return;
        case ESurvivalState::JOURNAL_STATUS:
            if (!TurnStatusPageForward()) return;
            break;
        case ESurvivalState::JOURNAL_RATIONING:
            // The expedition page is left out on days when no expedition can be planned, and
            // PullState asks the same question on the way back, so both directions pass through
            // the same pages.
            if (_eventManager->CanPlanExpedition()) {
                EnterExpeditionPage();
            } else {
                EnterEventPage();
            }
            HideRationPage.Raise();
            break;
        case ESurvivalState::JOURNAL_EXPEDITION:
            EnterEventPage();
            HideExpeditionPage.Raise();
            break;
        case ESurvivalState::JOURNAL_EVENT:
            // An undecided yes-or-no event keeps the player on this page; the day routine starts
            // only once CanEndDay holds.
            if (CanEndDay()) {
                InvokeHideJournal();
                RunDayRoutine(EndDay());
            }
            break;
        // States such as ENTRACTE or START have no step forward, so a click there changes nothing.
        default: return;
    }
    AnnouncePageTurn();
}

void SurvivalControl::PullState() {
    if (!AcceptStep()) return;
    switch (_state) {
        case ESurvivalState::JOURNAL_STATUS:
            if (!TurnStatusPageBack()) return;
            break;
        case ESurvivalState::JOURNAL_RATIONING: {
            HideRationPage.Raise();
            _state = ESurvivalState::JOURNAL_STATUS;
            // Moving on to the rations leaves the status page number as it was, so the player
            // returns to the page that was left: with three pages, page 2. Passing the same number
            // twice makes InvokeShowStatusPage reload it without scrolling.
            const int page = _survivalGUI->CurrentStatusPage();
            // From page 0 there is nothing further back, while the rations still needed the
            // button.
            if (page == 0) HideBackButton.Raise();
            StartRoutine(InvokeShowStatusPage(page, page));
            break;
        }
        case ESurvivalState::JOURNAL_EXPEDITION:
            HideExpeditionPage.Raise();
            EnterRationPage();
            break;
        case ESurvivalState::JOURNAL_EVENT:
            if (_eventManager->CanPlanExpedition()) {
                _state = ESurvivalState::JOURNAL_EXPEDITION;
                ShowExpeditionPage.Raise();
            } else {
                EnterRationPage();
            }
            HideEventPage.Raise();
            // ValidateEndDay took the next button away if the event was undecided. The earlier
            // pages need it, so it is brought back on leaving.
            if (!CanEndDay()) ShowNextButton.Raise();
            break;
        default: return;
    }
    AnnouncePageTurn();
}

void SurvivalControl::ContinueFromRoom() {
    // Before the end the journal always opens. At the end it opens only if the game has a shelter
    // part and the player reached the bunker; otherwise the click goes straight to the exit.
    if (!_theEnd || (!GameSetup::IsScavengeOnly(GameType()) && Data().GotToBunker())) {
        OpenJournal();
        return;
    }
    InvokeHideContinue();
    RunExit(true);
}

// Returns false only while a flip is still under way, and PushState then stays silent. Past the
// last page it leaves the status pages altogether.
bool SurvivalControl::TurnStatusPageForward() {
    if (!_survivalGUI->CanFlipStatusPage()) return false;
    const int page = _survivalGUI->CurrentStatusPage();
    if (page == 0) ShowBackButton.Raise();
    // With three pages, 0 goes to 1 and 1 to 2; from 2 the test 3 < 3 fails and the code below
    // leaves for the rations.
    if (page + 1 < _survivalGUI->StatusPages()) {
        // The number must be set before the routine runs, because the scroll there reads the
        // current page to tell whether it is the first.
        _survivalGUI->SetCurrentStatusPage(page + 1);
        StartRoutine(InvokeShowStatusPage(page, page + 1));
        return true;
    }
    // Two labels take turns showing status pages, so the one to hide depends on which is in use,
    // not on the page number.
    if (_survivalGUI->CurrentlyUsedStatusLabel() == 0) {
        HideStatusPage1.Raise();
    } else {
        HideStatusPage2.Raise();
    }
    // Once the game has ended there is nothing left to ration or plan, so the last status page
    // leads out.
    if (_theEnd) {
        InvokeHideJournal();
        RunExit(true);
    } else {
        EnterRationPage();
    }
    return true;
}

bool SurvivalControl::TurnStatusPageBack() {
    const int page = _survivalGUI->CurrentStatusPage();
    if (!_survivalGUI->CanFlipStatusPage() || page <= 0) return false;
    _survivalGUI->SetCurrentStatusPage(page - 1);
    if (page - 1 == 0) HideBackButton.Raise();
    StartRoutine(InvokeShowStatusPage(page, page - 1));
    return true;
}

// Shows a page on the label not in use and hides the other, so that old and new text can scroll
// past each other. Equal page numbers mean a reload, which keeps the label and skips both the
// hiding and the scroll.
engine::Routine SurvivalControl::InvokeShowStatusPage(int oldPage, int newPage) {
    _survivalGUI->SetCanFlipStatusPage(false);
    const bool reload = oldPage == newPage;
    const int used = _survivalGUI->CurrentlyUsedStatusLabel();
    // With label 0 in use, 1 - 0 picks label 1, and the next flip picks 0 again.
    const int label = reload ? used : 1 - used;
    _survivalGUI->ShowActiveDoodles(newPage, label);
    if (label == 1) {
        if (!reload) HideStatusPage1.Raise();
        ShowStatusPage2.Raise();
    } else {
        if (!reload) HideStatusPage2.Raise();
        ShowStatusPage1.Raise();
    }
    _survivalGUI->SetCurrentlyUsedStatusLabel(label);
    if (!reload) _survivalGUI->ScrollStatusPage(label, oldPage < newPage, _survivalGUI->CurrentStatusPage() == 0);
    // Flips stay refused for half a second, longer than the click guard of 0.3, so a click at 0.4
    // seconds passes AcceptStep but turns no status page.
    co_await engine::Seconds(0.5f);
    _survivalGUI->SetCanFlipStatusPage(true);
}

void SurvivalControl::EnterRationPage() {
    _state = ESurvivalState::JOURNAL_RATIONING;
    InvokeShowRationPage();
}

void SurvivalControl::EnterExpeditionPage() {
    _state = ESurvivalState::JOURNAL_EXPEDITION;
    ShowExpeditionPage.Raise();
}

void SurvivalControl::EnterEventPage() {
    _state = ESurvivalState::JOURNAL_EVENT;
    ShowEventPage.Raise();
    ValidateEndDay();
}

void SurvivalControl::AnnouncePageTurn() {
    PageTurned.Raise();
    PlayGroupSound(PAGE_SOUND);
}

// Only a yes-or-no event waits for an answer; with any other event type the day can end at once.
bool SurvivalControl::CanEndDay() const {
    return _eventManager->SurvivalEventType() != ESurvivalEventType::YES_NO_EVENT ||
           _eventManager->LastDecisionYes() != EYesAndNoDecision::NONE;
}

void SurvivalControl::ValidateEndDay() {
    if (!CanEndDay()) HideNextButton.Raise();
}

// Both buttons are redrawn on each decision, so changing from yes to no also dims the button
// chosen before. The last decision before the day ends is the one kept.
void SurvivalControl::Decide(EYesAndNoDecision decision) {
    _eventManager->SetLastDecisionYes(decision);
    const bool yes = decision == EYesAndNoDecision::YES;
    _survivalGUI->ShowControl("ButtonYes", yes, SurvivalGUI::CHOSEN_OPACITY, SurvivalGUI::UNCHOSEN_OPACITY, false);
    _survivalGUI->ShowControl("ButtonNo", !yes, SurvivalGUI::CHOSEN_OPACITY, SurvivalGUI::UNCHOSEN_OPACITY, false);
    GlobalTools::PlaySound(CONFIRM_SOUND);
}

void SurvivalControl::DecideYes() {
    Decide(EYesAndNoDecision::YES);
}

void SurvivalControl::DecideNo() {
    Decide(EYesAndNoDecision::NO);
}

void SurvivalControl::DoActivateFoodAllChars() {
    ToggleRationForAll(true);
}

void SurvivalControl::DoActivateWaterAllChars() {
    ToggleRationForAll(false);
}

void SurvivalControl::ShowJournalTemp() {
    _survivalGUI->ShowJournalTemp(true, [this] { HandleShowJournal(); });
}

void SurvivalControl::HideJournalTemp() {
    _survivalGUI->ShowJournalTemp(false, [this] { HandleHiddenJournal(); });
}

void SurvivalControl::ToggleJournalTemp() {
    const bool comingBack = _survivalGUI->JournalHiddenTemp();
    // The direction is captured by value, since by the time the callback runs the hidden flag may
    // already have changed.
    _survivalGUI->ShowJournalTemp(comingBack, [this, comingBack] {
        if (comingBack) {
            JournalShown.Raise();
        } else {
            JournalHidden.Raise();
        }
    });
}
