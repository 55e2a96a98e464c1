// The marks on the journal's portraits of members who cannot be chosen: away, missing, dead, or at home and unfit.
#include <gmock/gmock.h>

#include "data/session/GameSessionData.h"
#include "kit/text/sprites/zdSprite.h"
#include "shelter/journal/widgets/RationsCharacter.h"
#include "tests/shelter/support/HomeTest.h"

namespace {

class MemberMarkTest : public HomeTest {
protected:
    MemberMarkTest() {
        // The row looks its member up as it first wakes, so it waits for her.
        EnterShelter(
            "        - {name: MomRow, active: false, template: Shelter/RationRow, with: {member: mom, y: 0}}\n"
            "        - {name: mom_hungry, components: {zdPanel: {isVisible: false}}}\n"
            "        - {name: mom_thirsty, components: {zdPanel: {isVisible: false}}}\n"
            "        - {name: mom_hungry_thirsty, components: {zdPanel: {isVisible: false}}}\n"
            "        - {name: Slot, template: Shelter/Choice, components: {SurvivalInventoryItem: {}},\n"
            "           with: {x: 0, y: 0, icon: icon_hand, widget: SurvivalInventoryItem, disabled: "
            "InventoryItemDisabled}}");
        mom = &Member("mom");
        GetObject("MomRow").SetActive(true);
        Frames(2);
    }

    static const zdSprite& Mark() { return Get<zdSprite>("MomRow/Portrait/Disabled"); }

    Character* mom = nullptr;
};

TEST_F(MemberMarkTest, AMemberAwayAMemberMissingAndAMemberDeadAreMarkedApart) {
    EXPECT_FALSE(Mark().GetIsVisibleRaw()) << "at home, she is fed like anyone";

    mom->GoOnExpedition(4, 4, true, true, true);
    Frames(2);
    EXPECT_TRUE(Mark().GetIsVisibleRaw());
    EXPECT_EQ(Mark().SpriteName(), "mark_away");

    mom->SetGone(true);
    Frames(2);
    EXPECT_TRUE(Mark().GetIsVisibleRaw());
    EXPECT_EQ(Mark().SpriteName(), "mark_missing");

    // Dead is not missing: her row says so with a mark of its own, not a question.
    mom->SetGone(false);
    ASSERT_TRUE(mom->SetDead(EDeathReason::HUNGER));
    Frames(2);
    EXPECT_TRUE(Mark().GetIsVisibleRaw());
    EXPECT_EQ(Mark().SpriteName(), "mark_dead");
}

TEST_F(MemberMarkTest, OneWhoNeverCameDownIsMissingAndNotMourned) {
    // Left above when the hatch shut: nobody here knows her fate, and the ribbon is for the dead.
    const Character leftAbove("mom", true, false, true);
    Family().AddCharacter(&leftAbove, false);
    Frames(2);
    ASSERT_TRUE(mom->Dead() && !mom->GotToBunker());
    EXPECT_TRUE(Mark().GetIsVisibleRaw());
    EXPECT_EQ(Mark().SpriteName(), "mark_missing");
}

TEST_F(MemberMarkTest, AButtonWithNothingLeftToGiveIsCrossedOut) {
    const auto crossed = [this](const char* button) {
        Frames(2);
        return Get<zdSprite>(fmt::format("MomRow/{}/Spent", button)).IsVisible();
    };
    mom->SetHurt(true);
    Rations().SetFood(0.25f);
    Rations().SetWater(0);
    Control().OnDayStart.Raise();
    EXPECT_FALSE(crossed("Food")) << "a helping is left";
    EXPECT_TRUE(crossed("Water")) << "not a drop";
    EXPECT_TRUE(crossed("Medkit")) << "no kit in the shelter";

    // Given the last helping, she can still have it back.
    ASSERT_TRUE(Get<RationsCharacter>("MomRow/Portrait").ActivateRation(true, true, true));
    EXPECT_FALSE(crossed("Food"));
    Rations().AddSupplies(0, 1);
    EXPECT_FALSE(crossed("Water"));
    Session().AddAvailableItem("firstaid", 1, false);
    EXPECT_FALSE(crossed("Medkit"));
}

TEST_F(MemberMarkTest, AThoughtOfThirstGoesWhenTheDrinkIsGivenAndComesBackWhenItIsTakenBack) {
    Rations().SetWater(1);
    mom->SetDaysSinceWater(Family().ThirstDeathTimeout());
    ASSERT_TRUE(mom->IsThirsty() && !mom->IsHungry());
    Control().ShowItem("mom_thirsty", true);
    auto& row = Get<RationsCharacter>("MomRow/Portrait");
    ASSERT_TRUE(row.ActivateRation(true, false, true));
    EXPECT_FALSE(Shown("mom_thirsty")) << "she has her drink for tonight";
    row.ActivateRation(false, false, true);
    EXPECT_TRUE(Shown("mom_thirsty"));
    EXPECT_FALSE(Shown("mom_hungry") || Shown("mom_hungry_thirsty"));
}

TEST_F(MemberMarkTest, ALockedGearSlotIsCrossedOutAndNotAskedAfterLikeAMissingMember) {
    const zdSprite& mark = Get<zdSprite>("Slot/Disabled");
    EXPECT_TRUE(mark.GetIsVisibleRaw()) << "locked until somebody is chosen to go";
    EXPECT_EQ(mark.SpriteName(), "choice_disabled");
}

}  // namespace
