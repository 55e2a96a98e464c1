// The request for a store rating after three won games, and the panel that asks it the old way: rate now, later, or
// never. Whether the game may still ask lives in the preference store, so that it asks once in all.
#pragma once

#include <optional>

#include "engine/services/ReviewFlow.h"
#include "screens/menu/MenuPanel.h"

class RatePanel : public MenuPanel {
public:
    static constexpr char CAN_ASK_FOR_RATING_PREFNAME[] = "canAsk";

    static void Describe(engine::TypeBuilder<RatePanel>& type);

    void OnCreated() override;

    /// Makes the store's request after a moment; the flag is not used.
    void Show(bool firstTime);
    void ShowPanel() { Show(true); }
    engine::Routine WaitASecondAndOpenInAppReview();
    engine::Routine WaitASecondAndOpenMenuPanel();
    engine::Routine InAppReviewRoutine();
    void ShowInAppReview();
    /// Steps back from the menu's present panel. Not a slide of its own: the menu slides this panel out as any other.
    void HidePanel();

    void ClickedRate();
    void ClickedLater() { HidePanel(); }
    void ClickedNeverAskAgain();

private:
    engine::Ref<MenuControl> _menuControl;
    std::optional<engine::ReviewFlow> _reviewManager;
};

class AskForRatingManager : public engine::Component {
public:
    static constexpr int TOTAL_SURVIVALS_WON_TO_ASK_FOR_RATING = 3;
    static constexpr char TOTAL_WINS_PREFNAME[] = "totalWins";
    static constexpr char CAN_ASK_FOR_RATING_PREFNAME[] = "canAsk";
    static constexpr char QUESTIONS_COUNT_PREFNAME[] = "questionsCount";

    static void Describe(engine::TypeBuilder<AskForRatingManager>& type);

    /// Set by a won game; the menu looks at the counts only while it is set.
    static bool ShouldCheckAskConditions();
    static void SetShouldCheckAskConditions(bool check);

    void OnFirstActivation() override;
    void CheckConditionsToAskForRating();
    static void ResetPrefs();
    static void PrintPrefs();

private:
    engine::Ref<RatePanel> _askForRatingPanel;
};
