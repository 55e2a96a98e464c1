/*
 * Checks how the session keeps the shelter's belongings: whole and damaged items, goods that count
 * as rations, and what an explorer carries. The fixture enters the shelter and empties it, so each
 * test starts with no belongings and adds its own.
 */
#include <gmock/gmock.h>

#include "data/items/Item.h"
#include "tests/shelter/support/HomeTest.h"

using testing::ElementsAre;

namespace {

class ItemsTest : public HomeTest {
protected:
    ItemsTest() {
        EnterShelter();
        while (!Session().GetAvailableItems().empty()) Session().RemoveAllItems();
    }
};

TEST_F(ItemsTest, TemplatesAreFoundByTheirExactName) {
    ASSERT_NE(Items().GetItemTemplate("radio"), nullptr);
    EXPECT_EQ(Items().GetItemTemplate("Radio"), nullptr);
}

TEST_F(ItemsTest, ARepairedRadioTakesThePlaceOfTheBrokenOne) {
    Session().AddAvailableItem("radio", 2, false);
    // Using one of two radios up as broken leaves one whole and one damaged, and the whole one
    // stays on show.
    EXPECT_TRUE(Session().UseAvailableItem("radio", true));
    EXPECT_EQ(Session().GetAvailableItemCount("radio"), 1);
    EXPECT_TRUE(Shown("radio"));
    EXPECT_THAT(Session().DamagedItems(), ElementsAre("radio"));
    // The new radio brings the count from 1 to 2 and clears the damaged entry along with the
    // broken picture.
    Session().AddAvailableItem("radio", 1, false);
    EXPECT_EQ(Session().GetAvailableItemCount("radio"), 2);
    EXPECT_THAT(Session().DamagedItems(), ElementsAre());
    EXPECT_FALSE(Shown("radio_broken"));
}

TEST_F(ItemsTest, RationsAndChildrenAreNoBelongings) {
    const float food = Rations().Food();
    Session().AddAvailableItem("food", 3, false);
    EXPECT_FLOAT_EQ(Rations().Food(), food + 3);
    // With the last argument on, food is not added to the stock, so the total stays at three more
    // than at the start.
    Session().AddAvailableItem("food", 3, true);
    EXPECT_FLOAT_EQ(Rations().Food(), food + 3);
    Session().AddAvailableItem("son", 1, false);
    EXPECT_THAT(Session().GetAvailableItems(), ElementsAre());
}

TEST_F(ItemsTest, WhatTheExplorerCarriesCountsOnlyWhenAsked) {
    Character& son = Member("son");
    son.AddToInventory(*Items().GetItemTemplate("map"));
    // The check finds the carried map through the current explorer, so he has to be named first.
    Events().SetCurrentExpeditionChar(&son);
    EXPECT_TRUE(Session().IsAvailable("map", true));
    EXPECT_FALSE(Session().IsAvailable("map", false));
}

TEST_F(ItemsTest, ARandomItemIsOneTheShelterLacks) {
    for (const char* name : {"radio", "map", "firstaid", "suitcase"}) Session().AddAvailableItem(name, 1, false);
    // Food and water are never among the belongings, so the draw can give them too.
    for (int i = 0; i < 10; ++i) {
        const Item* added = Items().AddRandomItem(false, false);
        ASSERT_NE(added, nullptr);
        EXPECT_THAT(added->SurvivalName(), testing::AnyOf("gasmask", "food", "water"));
        // Once the gasmask is in the shelter, the answers allowed above no longer hold, so the
        // draws stop.
        if (added->SurvivalName() == "gasmask") break;
    }
}

}  // namespace
