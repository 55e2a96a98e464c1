/*
 * Checks three small components one by one, each in a house that holds little else: the tutorial
 * panel's shift on a turn of the device, the lookup of keys by setup and name, and the message of
 * an alert that lacks its parts.
 */
#include "data/options/Settings.h"
#include "data/screen/DeviceChange.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiRect.h"
#include "scavenge/player/InputHandler.h"
#include "tests/scavenge/player/PlayerTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

class SmallPartsTest : public PlayerTest {};

TEST_F(SmallPartsTest, TheTutorialPanelStepsAsideOnlyWhenHeldLandscapeLeft) {
    EnterHouse(
        "{name: Hud, components: {Canvas: {}}, children: [{name: Panel, rect: [100, 100, 600, 200], "
        "components: {TutorialGUI: {rectTransform: \".:UiRect\"}}}]}");
    auto& rect = Get<UiRect>("Hud/Panel");
    const Vec2 start = rect.AnchoredPosition();
    const auto turn = [](Orientation orientation) { DeviceChange::OnOrientationChange().Raise(orientation); };

    turn(Orientation::LandscapeLeft);
    EXPECT_EQ(rect.AnchoredPosition(), start + Vec2(50, 0));
    // Portrait leaves the panel where the last landscape turn put it.
    turn(Orientation::Portrait);
    EXPECT_EQ(rect.AnchoredPosition(), start + Vec2(50, 0));
    turn(Orientation::LandscapeRight);
    EXPECT_EQ(rect.AnchoredPosition(), start);
}

TEST_F(SmallPartsTest, AKeyMapReadsTheControlsOfOneSetupByItsTag) {
    Options().Controls() = {{"Run_Grab", Key::Space}, {"Run_Back", Key::Escape}, {"Menu_Grab", Key::G}};
    EnterHouse("{name: Keys, components: {InputHandler: {}}}");
    auto& keys = Get<InputHandler>("Keys");
    EXPECT_EQ(InputHandler::Instance(), &keys);
    // The tag picks the entries that start with "Run", and the rest of the name is what the
    // lookups use: two entries here, with Menu_Grab left out.
    keys.LoadSetup("Run");
    EXPECT_EQ(keys.ActiveControlSetup().size(), 2u);

    Input::PostKey(Key::Space, true);
    Frames();
    EXPECT_TRUE(keys.IsDown("Grab"));
    // The first name is the positive side and the second the negative one, so Space on Grab gives
    // -1.
    EXPECT_EQ(keys.GetAxis("Back", "Grab"), -1);
    EXPECT_FALSE(keys.IsDown("Jump"));
    Input::PostKey(Key::Space, false);
    Frames();
    EXPECT_TRUE(keys.IsUp("Grab"));
    EXPECT_EQ(keys.GetAxis("Back", "Grab"), 0);
}

TEST_F(SmallPartsTest, AnAlertWithoutItsCameraOnlySaysSo) {
    // Must exist before the house is entered, as the message comes while the alert starts up.
    const LogCapture log;
    EnterHouse("{name: Alert, components: {AlertResize: {}}}");
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0], "Sprite: [null]  Camera: [null]");
}

}  // namespace
