/*
 * Checks how the parent's four slots fill, show their pictures and empty into the shelter. Weight
 * and contents change with the call itself, whereas the pictures follow through a swap, so the
 * tests wait before they compare icons. The fixture also counts the reports of a full load, which
 * come after a slot's swap has ended.
 */
#include "data/items/Item.h"
#include "scavenge/run/ShelterInventory.h"
#include "tests/scavenge/player/PlayerTest.h"

using namespace engine;

namespace {

using SlotList = std::vector<std::pair<std::string, float>>;

class PlayerInventoryTest : public PlayerTest {
protected:
    PlayerInventoryTest() {
        // The supplies lie far from the player, so nothing but AddItem brings them in. The a
        // weighs 2 and the e nothing, while b, c and d weigh 1 each.
        EnterHouse(Supply("a", {10, 0, 10}, 2) + ", " + Supply("b", {11, 0, 10}) + ", " + Supply("c", {12, 0, 10}) +
                   ", " + Supply("d", {13, 0, 10}) + ", " + Supply("e", {14, 0, 10}, 0));
        Carried().InvokeFull.Add(&Carried(), [this] { ++fullReports; });
        Carried().Initialize();
    }

    static Item& ItemOf(std::string_view name) { return Get<Item>(name); }

    std::vector<std::pair<std::string, float>> Slots() const {
        std::vector<std::pair<std::string, float>> slots;
        for (int i = 0; i < PlayerInventory::SLOT_COUNT; ++i)
            slots.emplace_back(Carried().SlotIcon(i), Carried().SlotOpacity(i));
        return slots;
    }

    int fullReports = 0;
};

// The sum runs 2 + 1 + 1 = 4, and d would make it 5. The a takes the first two slots, the second
// of them shown as blocked, which moves b to the third and c to the fourth. Adding b again is
// refused and leaves the weight as it was.
TEST_F(PlayerInventoryTest, AHeavyItemBlocksItsFurtherSlotsAndTheFifthUnitIsRefused) {
    EXPECT_TRUE(Carried().AddItem(ItemOf("a")));
    EXPECT_TRUE(Carried().AddItem(ItemOf("b")));
    EXPECT_FALSE(Carried().AddItem(ItemOf("b")));  // carried already
    EXPECT_TRUE(Carried().AddItem(ItemOf("c")));   // fills the last slot exactly
    EXPECT_FALSE(Carried().AddItem(ItemOf("d")));
    EXPECT_EQ(Carried().Weight(), 4);
    EXPECT_EQ(Slots()[0].first, "slot_free");  // the pictures follow their swap
    Wait(0.8f);
    EXPECT_EQ(Slots(), (SlotList{{"icon_a", 1}, {"slot_blocked", 1}, {"icon_b", 1}, {"icon_c", 1}}));
}

TEST_F(PlayerInventoryTest, WithoutABlockedIconAHeavyItemRepeatsItsOwnFaintly) {
    Carried()._blockedSlotIcon.clear();
    Carried().AddItem(ItemOf("a"));
    Wait(0.8f);
    EXPECT_EQ(Slots()[1], (std::pair<std::string, float>{"icon_a", PlayerInventory::PARTIAL_OPACITY}));
}

TEST_F(PlayerInventoryTest, AFullLoadIsReportedOnceUntilTheNextDrop) {
    Carried().AddItem(ItemOf("a"));
    Wait(1);
    Carried().AddItem(ItemOf("b"));
    Wait(1);
    Carried().AddItem(ItemOf("c"));
    EXPECT_EQ(fullReports, 0);
    Wait(0.6f);  // b's slot was the first to end after the load was full
    EXPECT_EQ(fullReports, 1);
    // Long enough for c's slot to end as well, which must not bring a second report.
    Wait(2);
    EXPECT_EQ(fullReports, 1);

    Carried().DropEverythingToBunker(true);
    EXPECT_TRUE(Carried().IsInventoryEmpty());
    EXPECT_EQ(Get<ShelterInventory>("Shelf").ItemCount(), 3);
    // The shelter has the three items already, but the first slot still shows the old picture
    // until its swap.
    EXPECT_EQ(Slots()[0].first, "icon_a");
    Wait(0.8f);
    EXPECT_EQ(Slots(), (SlotList{{"slot_free", 1}, {"slot_free", 1}, {"slot_free", 1}, {"slot_free", 1}}));

    // These come to 1 + 2 + 0 = 3, so the load is not full and the count stays. The b then makes
    // it 4, and since a drop lies between, the full load is reported again.
    Carried().AddItem(ItemOf("d"));
    Carried().AddItem(ItemOf("a"));
    Carried().AddItem(ItemOf("e"));  // weighs nothing
    Wait(1.6f);
    EXPECT_EQ(fullReports, 1);
    Carried().AddItem(ItemOf("b"));
    Wait(1.6f);
    EXPECT_EQ(fullReports, 2);
}

TEST_F(PlayerInventoryTest, AnItemOfNoWeightShowsInTheFirstFreeSlotWithoutTakingIt) {
    Carried().AddItem(ItemOf("e"));
    Wait(0.8f);
    EXPECT_EQ(Slots()[0].first, "icon_e");
    // The weightless e left the slot free, so b takes it and replaces its picture; the weight
    // counts b alone.
    Carried().AddItem(ItemOf("b"));
    Wait(0.8f);
    EXPECT_EQ(Slots()[0].first, "icon_b");
    EXPECT_EQ(Carried().Weight(), 1);
}

TEST_F(PlayerInventoryTest, ADropWithoutResetKeepsWhatIsCarried) {
    Carried().AddItem(ItemOf("b"));
    // With false the shelter receives the items while the arms keep them, so b is in both places
    // afterwards.
    Carried().DropEverythingToBunker(false);
    EXPECT_EQ(Carried().Weight(), 1);
    EXPECT_TRUE(Get<ShelterInventory>("Shelf").Contains("b"));
}

}  // namespace
