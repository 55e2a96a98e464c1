#include <cstdlib>

#include "engine/render/Renderer.h"
#include "kit/controls/zdButton.h"
#include "kit/controls/zdCheckbox.h"
#include "kit/controls/zdSlider.h"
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

    /// Keeps a picture of the screen when KIT_GALLERY_SHOT names a file, for looking at the controls.
    static void Keep() {
        if (const char* file = std::getenv("KIT_GALLERY_SHOT")) {
            EXPECT_TRUE(Service<Renderer>().Capture().value().WritePng(file));
        }
    }
};

TEST_F(GalleryTest, EveryControlAnswersThePlayer) {
    Keep();
    ClickAt(CenterOf("Matches"));
    EXPECT_TRUE(Get<zdCheckbox>("Matches").IsChecked());
    ClickAt(CenterOf("Volume") + Vec2(160, 0));
    EXPECT_EQ(Get<zdSlider>("Volume").Value(), 75);
    ClickAt(CenterOf("Start"));
    EXPECT_EQ(Get<zdButton>("Start").State(), zdButton::ButtonState::Focus);
    Keep();
}

}  // namespace
