#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "kit/animation/tweens/zdTweenGroup.h"
#include "kit/animation/tweens/zdTweens.h"
#include "kit/controls/zdLabel.h"
#include "kit/controls/zdSlider.h"
#include "tests/kit/KitTest.h"

using namespace engine;
using testing::FloatNear;

namespace {

class AnimationGalleryTest : public KitTest {
protected:
    AnimationGalleryTest() {
        OpenWindow(1920, 1080);
        LoadScene("kit_animation_gallery");
        Frames(3);
    }

    /// Keeps a picture of the screen when KIT_ANIMATION_SHOT names a file.
    static void Keep(std::string_view suffix) {
        if (const char* file = std::getenv("KIT_ANIMATION_SHOT")) {
            EXPECT_TRUE(Service<Renderer>().Capture().value().WritePng(std::string(file) + std::string(suffix)));
        }
    }
};

TEST_F(AnimationGalleryTest, TweensBindingsAndGesturesAnswerThePlayer) {
    const Color32 lampAtStart = Control("Lamp").Color();
    Wait(0.6f);
    EXPECT_NE(Control("Lamp").Color(), lampAtStart) << "The lamp glows by itself";
    EXPECT_EQ(Get<zdLabel>("Bell").Opacity(), 0);

    ClickAt(CenterOf("Ring"));  // which waits a little more than half a second
    EXPECT_TRUE(Get<zdTweenGroup>("Bell").IsPlaying());
    Keep("_ringing.png");
    EXPECT_EQ(Get<zdLabel>("Bell").Opacity(), 1);
    Wait(1.2f);
    EXPECT_FALSE(Get<zdTweenGroup>("Bell").IsPlaying());
    EXPECT_EQ(Get<zdLabel>("Bell").Opacity(), 0);

    EXPECT_EQ(Get<zdLabel>("VolumeText").Text(), "Volume 60%");
    ClickAt(CenterOf("Volume") + Vec2(160, 0));
    EXPECT_EQ(Get<zdLabel>("VolumeText").Text(), "Volume 75%");

    // A drag up the pad lights it, and letting go dims it again.
    const Vec2 pad = CenterOf("Pad");
    FingerDown(pad);
    for (int step = 1; step <= 6; ++step) MoveFinger(pad - Vec2(0, 15.0f * step));
    Keep("_panned.png");
    EXPECT_NE(Control("Pad").Color(), WHITE32);
    FingerUp();
    Wait(0.6f);
    EXPECT_EQ(Control("Pad").Color(), WHITE32);

    // A quick sideways swipe shakes it.
    FingerDown(pad);
    MoveFinger(pad + Vec2(80, 0));
    MoveFinger(pad + Vec2(160, 0));
    FingerUp();
    EXPECT_TRUE(GetObject("Pad").FindAll<zdTweenVector3>()[0]->IsPlaying());
}

}  // namespace
