/*
 * Loads the kit_gallery scene into a real window and uses its controls one after another the way a
 * player would. It is one long run on one scene, so every step starts from the focus, scroll and
 * selection that the earlier steps left behind, and moving a step can change later results.
 * Pictures are written at three points if an environment variable asks for them.
 */
#include <cstdlib>

#include "engine/render/Renderer.h"
#include "kit/controls/zdButton.h"
#include "kit/controls/zdCheckbox.h"
#include "kit/controls/zdDropdown.h"
#include "kit/controls/zdListbox.h"
#include "kit/controls/zdProgressBar.h"
#include "kit/controls/zdScrollPanel.h"
#include "kit/controls/zdSlider.h"
#include "kit/controls/zdTabstrip.h"
#include "kit/controls/zdTextbox.h"
#include "tests/kit/KitTest.h"

using namespace engine;

namespace {

class GalleryTest : public KitTest {
protected:
    GalleryTest() {
        OpenWindow(1920, 1080);
        LoadScene("kit_gallery");
        Frames(3);
    }

    /// Keeps a picture of the screen when KIT_GALLERY_SHOTS names a folder, for looking at the controls.
    static void Keep(std::string_view name) {
        // Without the variable nothing is captured and the test does not touch the disk.
        if (const char* folder = std::getenv("KIT_GALLERY_SHOTS")) {
            EXPECT_TRUE(Service<Renderer>().Capture().value().WritePng(std::string(folder) + "/" + std::string(name)));
        }
    }
};

TEST_F(GalleryTest, EveryControlAnswersThePlayer) {
    Keep("gallery.png");
    EXPECT_TRUE(Control("Start").HasFocus()) << "the sheet's default control";
    ClickAt(CenterOf("Matches"));
    EXPECT_TRUE(Get<zdCheckbox>("Matches").IsChecked());
    ClickAt(CenterOf("Volume") + Vec2(160, 0));
    EXPECT_EQ(Get<zdSlider>("Volume").Value(), 75);
    ClickAt(CenterOf("Charge") + Vec2(160, 0));
    EXPECT_FLOAT_EQ(Get<zdProgressBar>("Charge").Value(), 0.4f) << "a progress bar is no slider";
    ClickAt(CenterOf("Start"));
    EXPECT_EQ(Get<zdButton>("Start").State(), zdButton::ButtonState::Focus);

    ClickAt(CenterOf("Supplies"));
    EXPECT_EQ(Get<zdListbox>("Supplies").SelectedIndex(), 2);
    ClickAt(CenterOf("Water"));
    EXPECT_EQ(Get<zdTabstrip>("Tabs").SelectedIndex(), 1);
    EXPECT_TRUE(Control("WaterPage").IsVisible());
    MoveMouse(CenterOf("Days"));
    // A negative step scrolls towards the end, so the position grows from 0.
    Input::PostMouseWheel(-1);
    Frames();
    EXPECT_GT(Get<zdScrollPanel>("Days").ScrollPosition().y, 0);

    // Kept before the drag, because CenterOf reads the current place and the check needs the old
    // one. Drag is given screen points, hence the conversion that ClickAt does without.
    const Vec2 window = CenterOf("Window");
    Drag(ToScreen(CenterOf("Title")), ToScreen(CenterOf("Title") - Vec2(0, 200)));
    EXPECT_NEAR(CenterOf("Window").y, window.y - 200, 1);

    // The click gives the textbox the focus, which the posted text needs to arrive there.
    ClickAt(CenterOf("Name"));
    Input::PostText(" and Wick");
    Frames();
    EXPECT_EQ(Get<zdTextbox>("Name").Text(), "Veradine Tillock and Wick") << "typed at its end";
    Keep("gallery-typing.png");
    Input::PostKey(Key::Return, true);
    Frames();

    ClickAt(CenterOf("Meal"));
    // An assertion, since the click below looks for the list by name, and an object of that name
    // exists only while the popup is open.
    ASSERT_TRUE(Get<zdDropdown>("Meal").Popup());
    Keep("gallery-open.png");
    ClickAt(CenterOf("Meal - Dropdown List") + Vec2(0, 40));
    EXPECT_EQ(Get<zdDropdown>("Meal").SelectedIndex(), 2);
}

}  // namespace
