/*
 * Puts the run's HUD into a house with four supplies and drives the parent's inventory directly,
 * without walking or tapping. The strip, its labels and the springing of its slots are then read
 * from the names of pictures and from scales, where 0 means hidden and 1 full size, so the waits
 * between the steps matter.
 */
#include "data/items/Item.h"
#include "scavenge/widgets/InventoryItem.h"
#include "tests/scavenge/player/PlayerTest.h"

using namespace engine;

namespace {

class HudTest : public PlayerTest {
protected:
    HudTest() {
        EnterHouse("{name: Hud, components: {Canvas: {}}, children: [{template: Run/Hud}]}, " +
                   Supply("son", {10, 0, 10}, 2) + ", " + Supply("map", {11, 0, 10}) + ", " +
                   Supply("axe", {12, 0, 10}) + ", " + Supply("rifle", {13, 0, 10}, 2));
        Carried().Initialize();
    }

    static std::string Slot(int n) {
        return Get<InventoryItem>("Hud/Main/Inventory/Slot" + std::to_string(n)).ImageName();
    }
    static float Shown(std::string_view label) { return GetObject(label).GetTransform().LocalScale().x; }
    static float Size(int slot) { return Shown("Hud/Main/Inventory/Slot" + std::to_string(slot)); }
};

TEST_F(HudTest, TheStripShowsWhatIsCarriedAndTheLabelsSpringUpWhenFullOrRefused) {
    EXPECT_EQ(Slot(1), "slot_free");
    Carried().AddItem(Get<Item>("son"));
    Carried().AddItem(Get<Item>("map"));
    // The son fills two slots, the second shown as blocked, and the map and the axe one each: 2 +
    // 1 + 1 = 4, a full strip.
    Carried().AddItem(Get<Item>("axe"));
    Wait(1);
    EXPECT_EQ(Slot(1), "icon_son");
    EXPECT_EQ(Slot(2), "slot_blocked");
    EXPECT_EQ(Slot(3), "icon_map");
    EXPECT_EQ(Slot(4), "icon_axe");
    EXPECT_EQ(Shown("Hud/Main/Full"), 0);
    // The label comes up with a delay: still hidden after one second, up at 1.8 and gone again by
    // 3.8.
    Wait(0.8f);
    EXPECT_GT(Shown("Hud/Main/Full"), 0.5f);
    Wait(2);
    EXPECT_EQ(Shown("Hud/Main/Full"), 0);

    Carried().ShowGrabLimit();
    Wait(0.5f);
    EXPECT_GT(Shown("Hud/Main/NoRoom"), 0.5f);
}

TEST_F(HudTest, ASlotAnswersATakeOrADropAtOnceAndItsNewPictureSpringsIn) {
    // The slot's picture changes some time after the take; the slot itself ducks at once and comes back up with the
    // new picture, so that the picture is seen to arrive.
    for (const bool dropping : {false, true}) {
        // The order counts, as the drop needs the map that the take left in the first slot.
        SCOPED_TRACE(dropping ? "a drop" : "a take");
        const std::string before = Slot(1);
        if (dropping) {
            Carried().ResetInventory();
        } else {
            Carried().AddItem(Get<Item>("map"));
        }
        Wait(0.1f);
        EXPECT_LT(Size(1), 0.6f) << "at once";
        // Starts at full size, so if the picture had already changed before the loop, the check
        // below would fail rather than pass unmeasured.
        float sizeAtTheChange = 1;
        for (int frame = 0; frame < 64 && Slot(1) == before; ++frame) {
            Frames();
            sizeAtTheChange = Size(1);
        }
        EXPECT_EQ(Slot(1), dropping ? "slot_free" : "icon_map");
        EXPECT_LT(sizeAtTheChange, 0.6f) << "the new picture comes in small";
        Wait(0.7f);
        EXPECT_NEAR(Size(1), 1, 0.01f) << "and springs up to its full size";
    }
}

}  // namespace
