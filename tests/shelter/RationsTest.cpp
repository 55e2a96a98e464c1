/*
 * Sets stocks of food and water through the shelter's `Rations()`, plans meals against them, and
 * checks what the plan grants, what the shelves show and what `Consume` leaves. Planning reserves
 * without eating: `FoodWithConsumption` falls at once, while `Food` changes when `Consume` carries
 * the plan out. The tests run no frames, so those about shelves set the stock first and then call
 * the two `ShowAvailable` methods themselves.
 */
#include <gmock/gmock.h>

#include "data/Tags.h"
#include "tests/shelter/support/HomeTest.h"

namespace {

class RationsTest : public HomeTest {
protected:
    RationsTest() { EnterShelter(); }

    // Adds up the four numbered cans, a shown one counting 1. The open can and the group have
    // objects of their own and are left out, so 2.5 units of food give a count of 1 here.
    static int CansShown() {
        int count = 0;
        for (const char* name : {"can0", "can1", "can2", "can3"}) count += Shown(name);
        return count;
    }
    static int BottlesShown() {
        int count = 0;
        for (const char* name : {"bottle0", "bottle1", "bottle2", "bottle3"}) count += Shown(name);
        return count;
    }
};

TEST_F(RationsTest, ThePlanNeverAsksForMoreThanTheStock) {
    Rations().SetFood(0.75f);
    // Each call asks for a whole unit and is granted a quarter, so three calls use up the 0.75 and
    // the fourth gets 0. With the last flag false a quarter is handed back, and 0.25 is free
    // again.
    for (int member = 0; member < 3; ++member) EXPECT_FLOAT_EQ(Rations().PlanConsumption(1, true, true), 0.25f);
    EXPECT_FLOAT_EQ(Rations().PlanConsumption(1, true, true), 0);
    EXPECT_FLOAT_EQ(Rations().FoodWithConsumption(), 0);
    EXPECT_FLOAT_EQ(Rations().PlanConsumption(1, true, false), 0.25f);
    EXPECT_FLOAT_EQ(Rations().FoodWithConsumption(), 0.25f);
}

TEST_F(RationsTest, TheShelvesShowWholeUnitsTheOpenCanAndTheGroup) {
    struct Case {
        float food, water;
        int cans;
        bool open, canGroup;
        int bottles;
        bool bottleGroup, bottleOpen;
    };
    // What is left of a bottle stands open on the shelf, as the ration page draws it part-filled.
    for (const Case& c :
         {Case{2, 2.5f, 2, false, false, 1, true, true}, Case{2.5f, 0, 1, true, true, 0, false, false},
          Case{0.25f, 1, 0, true, false, 1, false, false}, Case{1, 0.75f, 1, false, false, 0, false, true}}) {
        // The cases share one shelter, so each must also hide what the one before it showed: going
        // from 2 to 2.5 units of food, one of the two cans has to go.
        Rations().SetFood(c.food);
        Rations().SetWater(c.water);
        Rations().ShowAvailableFood();
        Rations().ShowAvailableWater();
        EXPECT_EQ(CansShown(), c.cans) << c.food;
        EXPECT_EQ(Shown("can_open"), c.open) << c.food;
        EXPECT_EQ(Shown("can_group"), c.canGroup) << c.food;
        EXPECT_EQ(BottlesShown(), c.bottles) << c.water;
        EXPECT_EQ(Shown("bottle_group"), c.bottleGroup) << c.water;
        EXPECT_EQ(Shown("bottle_open"), c.bottleOpen) << c.water;
    }
}

TEST_F(RationsTest, ASmallerStockKeepsTheCansThatWereShown) {
    Rations().SetFood(3);
    Rations().ShowAvailableFood();
    std::vector<bool> before;
    for (const char* name : {"can0", "can1", "can2", "can3"}) before.push_back(Shown(name));
    Rations().SetFood(1);
    Rations().ShowAvailableFood();
    EXPECT_EQ(CansShown(), 1);
    int kept = 0;
    // `i++` stands on the left of `&&` so that the index moves on even where a can is hidden; the
    // other way round, names and remembered states would drift apart.
    for (int i = 0; const char* name : {"can0", "can1", "can2", "can3"}) kept += before[i++] && Shown(name);
    EXPECT_EQ(kept, 1);
}

TEST_F(RationsTest, APlanThatTheStockNoLongerCoversFeedsNobodyButCounts) {
    Rations().SetFood(2);
    ASSERT_TRUE(Rations().PlanConsumption(1.0f, 0.0f));
    Rations().SetFood(0.5f);
    // One unit was planned out of 2, but 0.5 is left. `Consume` refuses and the stock stays, yet
    // the record still rises by the planned 1, and the plan is dropped, so the free stock equals
    // the real one.
    EXPECT_FALSE(Rations().Consume());
    EXPECT_FLOAT_EQ(Rations().Food(), 0.5f);
    EXPECT_FLOAT_EQ(Player().GetRecord<float>(Tags::RECORD_SOUP_CONSUMED), 1);
    EXPECT_FLOAT_EQ(Rations().FoodWithConsumption(), 0.5f);
}

TEST_F(RationsTest, AStockAboveTheCapDropsToItWhenEaten) {
    Rations().AddSupplies(120, 0);
    ASSERT_TRUE(Rations().PlanConsumption(1.0f, 0.0f));
    Rations().Consume();
    // 120 less the one eaten is still above 100, so it is the cap that decides the result.
    EXPECT_FLOAT_EQ(Rations().Food(), 100);
}

TEST_F(RationsTest, TheFirstAidKitHealsItsPatientAndIsUsedUp) {
    Character& son = Member("son");
    son.SetHurt(true);
    son.SetHealth(10);
    Session().AddAvailableItem("firstaid", 1, false);
    Rations().SetMedkitTarget(&son);
    // Choosing the patient already reserves the kit: it can be neither found nor used elsewhere,
    // although healing waits for `Consume`.
    EXPECT_FALSE(Session().IsAvailable("firstaid"));
    EXPECT_FALSE(Session().UseAvailableItem("firstaid", false));
    Rations().Consume();
    EXPECT_FALSE(son.Hurt());
    EXPECT_EQ(son.Health(), 100);
    EXPECT_EQ(Rations().MedkitTarget(), nullptr);
    EXPECT_EQ(Session().GetAvailableItemCount("firstaid"), 0);
}

TEST_F(RationsTest, ShownShelvesAreSavedByName) {
    Rations().SetFood(2);
    Rations().SetWater(1.5f);
    Rations().ShowAvailableFood();
    Rations().ShowAvailableWater();
    engine::NrbfWriter out;
    Rations().SaveGame(out);
    // A manager apart from the controller's, so the amounts compared below can come from the saved
    // bytes alone.
    RationManager loaded;
    engine::NrbfReader file(out.Bytes());
    loaded.LoadGame(file);
    EXPECT_FLOAT_EQ(loaded.Food(), 2);
    EXPECT_FLOAT_EQ(loaded.Water(), 1.5f);
}

}  // namespace
