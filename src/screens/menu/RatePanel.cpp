/*
 * Decides from stored counts whether to ask the player for a rating, and carries the request out
 * through the store's review flow or its page. A won game sets a flag kept in a service; when the
 * menu first activates, the manager sees it, checks the counts and calls the panel's Show(). After
 * a short wait the panel starts the review, records that the game has asked, and steps the menu
 * back.
 */
#include "screens/menu/RatePanel.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/net/NetworkSettings.h"
#include "engine/reflection/Reflection.h"
#include "engine/services/Browser.h"
#include "engine/storage/Preferences.h"
#include "screens/menu/MenuControl.h"

using namespace engine;

namespace {

constexpr float REQUEST_DELAY = 1.5f;  // seconds of game time

// Held as a service, so the flag outlives any one manager object but is not written to the
// preferences.
struct RatingCheck {
    bool shouldCheck = false;
};

Preferences& Store() {
    return Service<Preferences>();
}

}  // namespace

void RatePanel::Describe(TypeBuilder<RatePanel>& type) {
    type.Base<MenuPanel>()
        .Field("_menuControl", &RatePanel::_menuControl)
        .Method("ShowPanel", &RatePanel::ShowPanel)
        .Method("ClickedRate", &RatePanel::ClickedRate)
        .Method("ClickedLater", &RatePanel::ClickedLater)
        .Method("ClickedNeverAskAgain", &RatePanel::ClickedNeverAskAgain);
}

void RatePanel::OnCreated() {
    _reviewManager.emplace();
}

void RatePanel::Show(bool /*firstTime*/) {
    StartRoutine(WaitASecondAndOpenInAppReview());
}

Routine RatePanel::WaitASecondAndOpenInAppReview() {
    co_await Seconds(REQUEST_DELAY);
    // Only starts the review routine and does not wait for it, so the lines below run while the
    // store may still be answering.
    ShowInAppReview();
    // Whatever the store did with it, the game has asked.
    Store().SetInt(CAN_ASK_FOR_RATING_PREFNAME, 0);
    HidePanel();
}

Routine RatePanel::WaitASecondAndOpenMenuPanel() {
    co_await Seconds(REQUEST_DELAY);
    if (_menuControl) _menuControl->SetCurrnetMenuPanel(EMenuCurrentView::MENU_RATE);
}

void RatePanel::ShowInAppReview() {
    try {
        // The flow is normally made in OnCreated(); this makes it if that has not happened, as the
        // routine uses it untested at its first step.
        if (!_reviewManager) _reviewManager.emplace();
        StartRoutine(InAppReviewRoutine());
    } catch (const std::exception& error) {
        Log::Error("Something went wrong when trying to show new in app review ");
        Log::Error("{}", error.what());
    }
}

// Two steps, each polled once a frame: the request yields a ticket, and the launch needs that
// ticket. An error in the first is logged and ends the routine before the launch.
Routine RatePanel::InAppReviewRoutine() {
    const ReviewStep request = _reviewManager->Request();
    while (!request.IsDone()) co_await NextFrame();
    if (request.error != ReviewError::NoError) {
        Log::Error("{}", EnumName(request.error));
        co_return;
    }
    // Tested again because frames have passed since the request.
    if (!_reviewManager) co_return;
    const ReviewStep launch = _reviewManager->Launch(request.ticket);
    while (!launch.IsDone()) co_await NextFrame();
    if (launch.error != ReviewError::NoError) {
        Log::Error("{}", EnumName(launch.error));
    }
}

void RatePanel::HidePanel() {
    if (_menuControl) _menuControl->SetPreviousPanel();
}

void RatePanel::ClickedRate() {
    const std::string& page = Service<NetworkSettings>().storePage;
    if (!page.empty()) Service<Browser>().Open(page);
    // Set even when no page is configured and nothing opened, so a click on rate also ends the
    // asking.
    Store().SetInt(CAN_ASK_FOR_RATING_PREFNAME, 0);
    HidePanel();
}

void RatePanel::ClickedNeverAskAgain() {
    Store().SetInt(CAN_ASK_FOR_RATING_PREFNAME, 0);
    HidePanel();
}

void AskForRatingManager::Describe(TypeBuilder<AskForRatingManager>& type) {
    type.Field("_askForRatingPanel", &AskForRatingManager::_askForRatingPanel);
}

bool AskForRatingManager::ShouldCheckAskConditions() {
    return Service<RatingCheck>().shouldCheck;
}

void AskForRatingManager::SetShouldCheckAskConditions(bool check) {
    Service<RatingCheck>().shouldCheck = check;
}

void AskForRatingManager::OnFirstActivation() {
    // The flag is cleared only when a request is really made; if the counts fall short, it stays
    // set.
    if (ShouldCheckAskConditions()) CheckConditionsToAskForRating();
}

void AskForRatingManager::CheckConditionsToAskForRating() {
    // The default of 1 lets a player with no stored choice be asked.
    const int canAsk = Store().GetInt(CAN_ASK_FOR_RATING_PREFNAME, 1);
    const int questions = Store().GetInt(QUESTIONS_COUNT_PREFNAME, 0);
    const int wins = Store().GetInt(TOTAL_WINS_PREFNAME, 0);
    // Three wins are needed: with 2 stored nothing happens, with 3 the request goes out.
    if (canAsk != 1 || wins < TOTAL_SURVIVALS_WON_TO_ASK_FOR_RATING) return;

    if (_askForRatingPanel) _askForRatingPanel->Show(true);
    SetShouldCheckAskConditions(false);
    // Wins start again from zero after a request, so another would need three more, and canAsk
    // still at 1.
    Store().SetInt(TOTAL_WINS_PREFNAME, 0);
    Store().SetInt(QUESTIONS_COUNT_PREFNAME, questions + 1);
}

// Deleting the keys brings back the defaults: may ask, no wins, no questions.
void AskForRatingManager::ResetPrefs() {
    for (const char* key : {TOTAL_WINS_PREFNAME, CAN_ASK_FOR_RATING_PREFNAME, QUESTIONS_COUNT_PREFNAME})
        Store().Delete(key);
}

void AskForRatingManager::PrintPrefs() {
    Log::Message("Questions count {}", Store().GetInt(QUESTIONS_COUNT_PREFNAME));
    Log::Message("Total wins {}", Store().GetInt(TOTAL_WINS_PREFNAME));
    Log::Message("Can ask for rating {}", Store().GetInt(CAN_ASK_FOR_RATING_PREFNAME, 1));
}
