// The challenges, twelve to a page, with sorts, page buttons, and the games service's score button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/ui/controls/UiButton.h"
#include "screens/menu/MenuPanel.h"

class ChallengeGamePanelButton;
class GameSetup;

// NONE keeps the current order. SCAVENGE and SURVIVAL also leave the other kind of challenge out
// when the slots are filled.
enum class EChallengeSort { NONE, ALPHABETICAL, COMPLETED, UNCOMPLETED, NEWEST, SCAVENGE, SURVIVAL };

// The names follow the enumerators' order, so a new sort goes into both lists at the same place.
inline engine::EnumNames NamesOf(EChallengeSort) {
    return {"NONE", "ALPHABETICAL", "COMPLETED", "UNCOMPLETED", "NEWEST", "SCAVENGE", "SURVIVAL"};
}

class ChallengePanel : public MenuPanel {
public:
    using Challenges = std::vector<std::shared_ptr<GameSetup>>;

    static constexpr char CHALLENGE_RECORD_DATE_STR[] = "{0}";
    static constexpr char CHALLENGE_RECORD_TIME_STR[] = "{0} {1}";
    // Both the number of slots filled by default and the step of a page turn; the two must stay
    // equal for pages to join up.
    static constexpr int CHALLENGE_SLOT_COUNT = 12;
    static constexpr int CHALLENGE_DEAFULT_FIRST_SLOT_INDEX = 0;

    static void Describe(engine::TypeBuilder<ChallengePanel>& type);

    EMenuCurrentView BackView() const override { return EMenuCurrentView::MENU_GAME_MODE; }
    void OnFirstActivation() override;

    /// Keeps the list, which the sorts then reorder for good.
    void Set(Challenges challenges) { _challenges = std::move(challenges); }
    const Challenges& GetChallenges() const { return _challenges; }
    /// Sorts the kept list and fills the page that begins at the kept start; `startIndex` plays no part.
    void PopulateChallenges(EChallengeSort sort, int startIndex = 0, int count = CHALLENGE_SLOT_COUNT);
    void OrderChallenges(EChallengeSort sort);

    // These forms without arguments are what Describe registers by name. They change the sort but
    // keep the page start.
    void PopulateChallengesAlphabetical() { PopulateChallenges(EChallengeSort::ALPHABETICAL); }
    void PopulateChallengesFinished() { PopulateChallenges(EChallengeSort::COMPLETED); }
    void PopulateChallengesUnfinished() { PopulateChallenges(EChallengeSort::UNCOMPLETED); }
    void PopulateChallengesNewest() { PopulateChallenges(EChallengeSort::NEWEST); }
    void PopulateChallengesScavenge() { PopulateChallenges(EChallengeSort::SCAVENGE); }
    void PopulateChallengesSurvival() { PopulateChallenges(EChallengeSort::SURVIVAL); }
    void PrevChallenges() { TurnPage(-CHALLENGE_SLOT_COUNT); }
    void NextChallenges() { TurnPage(CHALLENGE_SLOT_COUNT); }

    static bool IsChallengeDisabled(const GameSetup* setup);
    // Both record texts are empty when the profile holds no completion data for the setup.
    static std::string GetRecordDateText(const GameSetup& setup);
    static std::string GetRecordTimeText(const GameSetup& setup);
    static int CompareChallengeNames(const GameSetup& x, const GameSetup& y);

    /// An enabled setup lies at or after the end of the page.
    bool ChallengeScrollNext() const;
    bool ChallengeScrollPrev() const { return _challengeFirstSlotIndex > 0; }
    int FirstSlotIndex() const { return _challengeFirstSlotIndex; }

private:
    void TurnPage(int slots);
    engine::Routine EnableScoreButton();

    engine::Ref<engine::UiButton> _scoreButton;
    engine::Ref<engine::UiButton> _prevButtom;
    engine::Ref<engine::UiButton> _nextButton;
    std::vector<engine::Ref<ChallengeGamePanelButton>> _buttons;
    // Index of the page start before the disabled setups ahead of it are counted in; it moves only
    // in TurnPage.
    int _challengeFirstSlotIndex = CHALLENGE_DEAFULT_FIRST_SLOT_INDEX;
    // One past the last list entry that the page used or skipped, from which ChallengeScrollNext
    // searches on. It holds only after PopulateChallenges has run.
    int _challengeLastSlotIndex = 0;
    // Shared with the slot buttons, each of which holds the setup it shows.
    Challenges _challenges;
};
