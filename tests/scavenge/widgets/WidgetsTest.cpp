/*
 * Drives three widgets of the in-house HUD inside a live scene: the strip of collected icons, a
 * slot that shows one picture, and a ring button that fills while held. The fixture writes the
 * icon template, then enters a house with the HUD and sixteen items, so each test can address
 * objects by their path. Tests call the widgets directly or post a touch, let time pass, and read
 * back positions, colours and fill.
 */
#include "data/items/Item.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "scavenge/widgets/CollectGUI.h"
#include "scavenge/widgets/CollectItem.h"
#include "scavenge/widgets/InventoryItem.h"
#include "scavenge/widgets/RadialButton.h"
#include "tests/scavenge/player/PlayerTest.h"

using namespace engine;

namespace {

class WidgetsTest : public PlayerTest {
protected:
    // The icon template is written before the house is entered, because the strip's
    // _collectItemPrefab names it.
    WidgetsTest() {
        WriteContent("templates/Test/Icon.yaml", R"(
name: Icon
rect: [0, 0, 80, 80]
components:
  UiImage: {}
  CollectItem: {rectTransform: ".:UiRect", _image: ".:UiImage", _spriteAtlas: Hud}
)");
        std::string items;
        // Sixteen items are one more than the fifteen that fit at full spacing, so the squeeze can
        // be reached.
        for (int i = 0; i < 16; ++i) items += ", " + Supply("thing" + std::to_string(i), {20.0f + i, 0, 20});
        EnterHouse(
            "{name: Hud, components: {Canvas: {}}, children: ["
            "  {name: Strip, rect: [560, 40, 800, 100], components: {CollectGUI: {_collectItemPrefab: "
            "\"template:Test/Icon:CollectItem\"}}},"
            "  {name: Slot, rect: [40, 40, 90, 90], components: {UiImage: {atlas: Hud, sprite: slot_free}, "
            "   InventoryItem: {_image: \".:UiImage\", _spriteAtlas: Hud}}},"
            "  {name: Restart, rect: [1700, 40, 120, 120], components: {UiImage: {atlas: Hud, sprite: restart_button},"
            "   RadialButton: {_time: 2, _radialImage: ./Fill}}, children: [{name: Fill, components: {UiImage: "
            "   {atlas: Hud, sprite: restart_fill, fill: Clockwise}}}]}]}" +
            items);
    }

    static CollectGUI& Strip() { return Get<CollectGUI>("Hud/Strip"); }
    static Item& Thing(int i) { return Get<Item>("thing" + std::to_string(i)); }
    // The index must be in the strip: GetItem gives null outside it, and this goes straight
    // through the result.
    static float X(int index) { return Strip().GetItem(index)->GetObject().Find<UiRect>()->AnchoredPosition().x; }
};

TEST_F(WidgetsTest, TheCollectStripCentresItsIconsAndSqueezesMoreThanFifteen) {
    Strip().AddItem(Thing(0), false, false);
    Strip().SetItemPosition(false);
    EXPECT_FLOAT_EQ(X(0), 40 - 45);  // half its own width, less half a spacing
    EXPECT_EQ(Strip().GetItem(0)->GetObject().Name(), "icon_thing0");

    Strip().AddItem(Thing(1), false, false);
    Strip().SetItemPosition(false);
    // Two icons start at 40 - 2 * 45 = -50 and stand 90 apart, so the second is at 40.
    EXPECT_FLOAT_EQ(X(0), 40 - 90);
    EXPECT_FLOAT_EQ(X(1), 40);

    for (int i = 2; i < 16; ++i) Strip().AddItem(Thing(i), false, false);
    Strip().SetItemPosition(false);
    // Sixteen icons share the length of fifteen: 15 * 90 / 16 = 84.375.
    EXPECT_FLOAT_EQ(X(1) - X(0), 84.375f);
    EXPECT_EQ(Strip().GetItem(16), nullptr);
    EXPECT_EQ(Strip().GetItem(-1), nullptr);
}

TEST_F(WidgetsTest, ACollectedIconLeavesAndTheRestCloseRanksGliding) {
    for (int i = 0; i < 3; ++i) Strip().AddItem(Thing(i), false, false);
    Strip().SetItemPosition(false);
    // Taken before the removal, so that the reference can later tell whether the icon was
    // destroyed.
    const Ref<CollectItem> middle = Strip().GetItem(1);
    Strip().RemoveItem(Thing(1), false, true);
    ASSERT_EQ(Strip().Count(), 2);
    // The order closes up at once, while the icon's position takes time to follow.
    EXPECT_EQ(Strip().GetItem(1)->GetItem(), &Thing(2));
    EXPECT_GT(X(1), 80);  // it glides from where it was, 40 + 45
    Wait(2);
    EXPECT_NEAR(X(1), 40, 0.1f);
    EXPECT_NEAR(X(0), 40 - 90, 0.1f);
    EXPECT_FALSE(middle);  // destroyed without its animation

    Strip().RemoveItem(Thing(1), true, true);  // no longer in the strip
    EXPECT_EQ(Strip().Count(), 2);
}

TEST_F(WidgetsTest, ASlotShowsAKnownIconAndKeepsItsPictureForAnUnknownOne) {
    auto& slot = Get<InventoryItem>("Hud/Slot");
    slot.SetImageName("icon_soup");
    EXPECT_EQ(slot.ImageName(), "icon_soup");
    slot.SetImageName("no_such_icon");
    // An empty name is ignored just like an unknown one.
    slot.SetImageName("");
    EXPECT_EQ(slot.ImageName(), "icon_soup");
    slot.SetOpacity(0.6f);
    EXPECT_FLOAT_EQ(slot.Opacity(), 0.6f);
    EXPECT_EQ(Get<UiImage>("Hud/Slot").GetColor(), Color(1, 1, 1, 0.6f));
}

TEST_F(WidgetsTest, TheRestartRingFillsWhileHeldAndDrainsTwiceAsFast) {
    auto& button = Get<RadialButton>("Hud/Restart");
    float progress = 0;
    int downs = 0, ups = 0;
    button.onProgress.Add(&button, [&progress](float p) { progress = p; });
    button.onMouseDown.Add(&button, [&downs] { ++downs; });
    button.onMouseUp.Add(&button, [&ups] { ++ups; });

    const Vec2 centre{1173, 647};  // the button's middle on a 1280 x 720 screen
    Input::PostFingerDown(3, centre);
    // One second of a _time of 2 is half, both in the callback and in the ring's fill.
    Wait(1);
    EXPECT_EQ(downs, 1);
    EXPECT_NEAR(progress, 0.5f, 0.02f);
    EXPECT_NEAR(Get<UiImage>("Hud/Restart/Fill").FillAmount(), 0.5f, 0.02f);
    Input::PostFingerUp(3);
    Frames();
    EXPECT_EQ(ups, 1);
    // At double speed 0.4 s takes back 0.8 of the one second held, so a little is left; the next
    // 0.2 s uses it up.
    Wait(0.4f);
    EXPECT_GT(button.CurrentTime(), 0);
    Wait(0.2f);
    EXPECT_LE(button.CurrentTime(), 0);  // a quarter of the hold time
    EXPECT_NEAR(progress, 0.5f, 0.02f);  // the drain reports no progress
}

}  // namespace
