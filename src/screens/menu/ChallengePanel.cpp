/*
 * Sorts the challenge list, fills the slot buttons from it page by page, and writes the date and
 * score of a completed challenge. Sorts and page turns both end in PopulateChallenges, which
 * begins at the kept start index, skips setups that may not be shown, and notes where the page
 * ended. The page buttons depend on those two indexes, so they are switched last. A separate
 * routine waits for the sign-in before it enables the score button.
 */
#include "screens/menu/ChallengePanel.h"

#include <algorithm>
#include <cmath>

#include "data/cloud/SocialFacade.h"
#include "data/options/Settings.h"
#include "data/setups/GameSetup.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/text/Format.h"
#include "engine/text/Unicode.h"
#include "engine/ui/controls/UiButton.h"
#include "screens/menu/ChallengeGamePanelButton.h"

using namespace engine;

namespace {

constexpr float SIGN_IN_CHECK = 1;  // seconds of game time

// Null until the settings data exists, so callers must test it.
Profile* PlayerProfile() {
    return Settings::Data() ? &Settings::Data()->PlayerProfile() : nullptr;
}

std::string LocalizedName(const GameSetup& setup) {
    return Settings::Data() ? Settings::Data()->LocalizationManager().GetValue(setup.SetupName()) : setup.SetupName();
}

bool WasCompleted(const GameSetup& setup) {
    Profile* profile = PlayerProfile();
    return profile && profile->WasChallengeCompleted(setup.Name());
}

bool IsTooNew(const GameSetup& setup) {
    return setup.Version() > Settings::VersionId;
}

/// Whether the sort shows only one kind of challenge, and the setup is of the other.
bool IsFilteredOut(const GameSetup& setup, EChallengeSort sort) {
    if (sort == EChallengeSort::SURVIVAL) return setup.GameType() != EGameType::CHALLENGE_SURVIVAL;
    if (sort == EChallengeSort::SCAVENGE) return setup.GameType() != EGameType::CHALLENGE_SCAVENGE;
    return false;
}

/// Negative when `x` comes first. A missing setup comes last.
int Compare(const GameSetup* x, const GameSetup* y, EChallengeSort sort) {
    if (!x || !y) return x ? -1 : (y ? 1 : 0);
    if (x->Enabled() != y->Enabled()) return x->Enabled() ? -1 : 1;
    // Disabled setups end up behind the enabled ones, in name order whatever the sort.
    if (!x->Enabled()) return ChallengePanel::CompareChallengeNames(*x, *y);

    // Gives -1 when only x has the wanted trait, 1 when only y has it, and 0 when they agree.
    const auto first = [](bool xFirst, bool yFirst) { return xFirst == yFirst ? 0 : (xFirst ? -1 : 1); };
    int order = 0;
    switch (sort) {
        case EChallengeSort::COMPLETED: order = first(WasCompleted(*x), WasCompleted(*y)); break;
        case EChallengeSort::UNCOMPLETED: order = first(!WasCompleted(*x), !WasCompleted(*y)); break;
        // The higher version goes first: x at 5 and y at 3 give 3 - 5 = -2, which is negative.
        case EChallengeSort::NEWEST: order = y->Version() - x->Version(); break;
        case EChallengeSort::SCAVENGE:
            order =
                first(x->GameType() != EGameType::CHALLENGE_SCAVENGE, y->GameType() != EGameType::CHALLENGE_SCAVENGE);
            break;
        case EChallengeSort::SURVIVAL:
            order =
                first(x->GameType() != EGameType::CHALLENGE_SURVIVAL, y->GameType() != EGameType::CHALLENGE_SURVIVAL);
            break;
        default: break;
    }
    // Ties fall to the names, since the sort itself does not keep equal entries in their old
    // order.
    return order != 0 ? order : ChallengePanel::CompareChallengeNames(*x, *y);
}

}  // namespace

void ChallengePanel::Describe(TypeBuilder<ChallengePanel>& type) {
    type.Base<MenuPanel>()
        .Field("_scoreButton", &ChallengePanel::_scoreButton)
        .Field("_prevButtom", &ChallengePanel::_prevButtom)
        .Field("_nextButton", &ChallengePanel::_nextButton)
        .Field("_buttons", &ChallengePanel::_buttons)
        .Property("ChallengeScrollNext", &ChallengePanel::ChallengeScrollNext)
        .Property("ChallengeScrollPrev", &ChallengePanel::ChallengeScrollPrev)
        .Method("PopulateChallengesAlphabetical", &ChallengePanel::PopulateChallengesAlphabetical)
        .Method("PopulateChallengesFinished", &ChallengePanel::PopulateChallengesFinished)
        .Method("PopulateChallengesUnfinished", &ChallengePanel::PopulateChallengesUnfinished)
        .Method("PopulateChallengesNewest", &ChallengePanel::PopulateChallengesNewest)
        .Method("PopulateChallengesScavenge", &ChallengePanel::PopulateChallengesScavenge)
        .Method("PopulateChallengesSurvival", &ChallengePanel::PopulateChallengesSurvival)
        .Method("PrevChallenges", &ChallengePanel::PrevChallenges)
        .Method("NextChallenges", &ChallengePanel::NextChallenges);
}

void ChallengePanel::OnFirstActivation() {
    StartRoutine(EnableScoreButton());
}

// Tests the sign-in before the first wait, so a player who is already signed in gets the button
// without a delay.
Routine ChallengePanel::EnableScoreButton() {
    while (!SocialFacade::IsAuthenticated()) co_await Seconds(SIGN_IN_CHECK);
    if (_scoreButton) _scoreButton->SetInteractable(true);
}

void ChallengePanel::OrderChallenges(EChallengeSort sort) {
    if (sort == EChallengeSort::NONE) return;
    std::ranges::sort(_challenges, [sort](const std::shared_ptr<GameSetup>& x, const std::shared_ptr<GameSetup>& y) {
        return Compare(x.get(), y.get(), sort) < 0;
    });
}

bool ChallengePanel::IsChallengeDisabled(const GameSetup* setup) {
    if (!setup) return true;
    // Asking notes a completed challenge for the cloud statistics, also one that is no longer shown.
    WasCompleted(*setup);
    return !setup->Enabled() || IsTooNew(*setup);
}

void ChallengePanel::PopulateChallenges(EChallengeSort sort, int /*startIndex*/, int count) {
    OrderChallenges(sort);
    const int size = static_cast<int>(_challenges.size());
    // Set can bring in a shorter list while the start index stays, so the count must stop at the
    // list's end.
    const int before = std::min(_challengeFirstSlotIndex, size);
    // Disabled setups take no slot, so those ahead of the start push it further. With a start of
    // 12 and two disabled setups among the first 12, filling begins at index 14, which is where an
    // unfiltered first page of 12 ended if entries 12 and 13 are enabled.
    int index = _challengeFirstSlotIndex +
                static_cast<int>(std::count_if(
                    _challenges.begin(), _challenges.begin() + before,
                    [](const std::shared_ptr<GameSetup>& setup) { return IsChallengeDisabled(setup.get()); }));

    const int slots = std::min(count, static_cast<int>(_buttons.size()));
    for (int slot = 0; slot < slots; ++slot) {
        // The bound and the disabled test come first, since IsFilteredOut takes a reference and a
        // null setup counts as disabled.
        while (index < size &&
               (IsChallengeDisabled(_challenges[index].get()) || IsFilteredOut(*_challenges[index], sort)))
            ++index;
        ChallengeGamePanelButton* button = _buttons[slot].Get();
        // A missing button uses up no challenge; the next slot gets it.
        if (!button) continue;
        if (index >= size) {
            button->Lock();
            continue;
        }
        const std::shared_ptr<GameSetup>& setup = _challenges[index++];
        if (WasCompleted(*setup)) {
            button->UnLock(LocalizedName(*setup), setup->GameType(), GetRecordDateText(*setup),
                           GetRecordTimeText(*setup), setup);
        } else {
            button->UnLock(LocalizedName(*setup), setup->GameType(), setup);
        }
    }
    // The start may lie beyond a list that has become shorter, and then the index does too; the
    // cap keeps the page end within the list.
    _challengeLastSlotIndex = std::min(index, size);
    if (_nextButton) _nextButton->GetObject().SetActive(ChallengeScrollNext());
    if (_prevButtom) _prevButtom->GetObject().SetActive(ChallengeScrollPrev());
}

void ChallengePanel::TurnPage(int slots) {
    // An empty list would give -1 here, and std::clamp must not get an upper bound below its lower
    // one.
    const int last = std::max(static_cast<int>(_challenges.size()) - 1, 0);
    // In a list of 30, going on from 24 gives 36, held to 29; going back from 0 stays at 0.
    _challengeFirstSlotIndex = std::clamp(_challengeFirstSlotIndex + slots, 0, last);
    PopulateChallenges(EChallengeSort::NONE);
}

bool ChallengePanel::ChallengeScrollNext() const {
    for (size_t i = _challengeLastSlotIndex; i < _challenges.size(); ++i) {
        if (!IsChallengeDisabled(_challenges[i].get())) return true;
    }
    return false;
}

std::string ChallengePanel::GetRecordDateText(const GameSetup& setup) {
    Profile* profile = PlayerProfile();
    if (!setup.IsChallengeGame() || !profile) return "";
    const auto result = profile->GetChallengeCompletionData(setup.Name());
    if (!result) return "";
    const DateTime& date = result->date;
    // Settings::Data() needs no test here because the profile came from it.
    const std::string code = Settings::Data()->CurrentLanguageCode();
    // Year first for Japanese and Chinese, day first otherwise: 7 March 2021 reads 2021/03/07 or
    // 07/03/2021.
    const std::string text = code == "JA" || code == "ZH"
                                 ? Format("{0:0000}/{1:00}/{2:00}", date.year, date.month, date.day)
                                 : Format("{0:00}/{1:00}/{2:0000}", date.day, date.month, date.year);
    return Format(CHALLENGE_RECORD_DATE_STR, text);
}

std::string ChallengePanel::GetRecordTimeText(const GameSetup& setup) {
    Profile* profile = PlayerProfile();
    if (!profile) return "";
    const auto result = profile->GetChallengeCompletionData(setup.Name());
    if (!result) return "";
    const Localization& texts = Settings::Data()->LocalizationManager();
    // Survival counts whole days, cut and not rounded: 12.9 shows as 12.
    if (setup.GameType() == EGameType::CHALLENGE_SURVIVAL)
        return Format(CHALLENGE_RECORD_TIME_STR, static_cast<int>(std::trunc(result->time)),
                      texts.GetValue("txt_days"));
    if (setup.GameType() == EGameType::CHALLENGE_SCAVENGE)
        return Format(CHALLENGE_RECORD_TIME_STR, StyledText(result->time, "0.00"), texts.GetValue("txt_seconds"));
    return "";
}

int ChallengePanel::CompareChallengeNames(const GameSetup& x, const GameSetup& y) {
    // Compares the translated names, so a change of language shows in the order only after the
    // next sort.
    return Collate(LocalizedName(x), LocalizedName(y));
}
