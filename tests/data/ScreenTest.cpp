/*
 * Checks how the picture is fitted to the screen: the size of flat cameras, objects that scale
 * themselves, the canvas on wide screens, news of the device's orientation and the gamma effect.
 * Most tests set a screen size or orientation first and enter a scene afterwards, because the
 * fitting is done for the scene that is entered. The last one draws into a real window and reads a
 * pixel back.
 */
#include <gmock/gmock.h>

#include "data/screen/DeviceChange.h"
#include "data/screen/GammaCorrectionEffect.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "tests/data/support/ServicesTest.h"

using engine::Camera;
using engine::Screen;
using ScreenTest = ServicesTest;

TEST_F(ScreenTest, TheFlatCameraOfEachSceneShowsTheWholeDesign) {
    StartServices();
    for (const glm::ivec2& size :
         {glm::ivec2(1280, 1024), {1024, 768}, {1920, 1280}, {1280, 800}, {1920, 1080}, {2340, 1080}}) {
        Screen::SetSize(size.x, size.y);
        // The design is 16:9. A narrower screen needs a larger view to keep its width: 1280 by
        // 1024 gives 16/9 * 0.8 = 1.42. Wider ones stay at 1. The 9 in the scene is overwritten.
        const float needed = std::max(1.0f, 16.0f / 9 * size.y / size.x);
        EnterScene("flat",
                   "[{name: Eye, tag: MainCamera, components: {Camera: {orthographic: true, orthographicSize: 9}}}]");
        EXPECT_NEAR(Get<Camera>("Eye").OrthographicSize(), needed, 0.001f);

        // With a perspective main camera it is the UI camera that is fitted, and Eye keeps its 9.
        EnterScene("deep", R"(
- {name: Eye, tag: MainCamera, components: {Camera: {orthographicSize: 9}}}
- {name: Widgets, tag: UICamera, components: {Camera: {orthographic: true, orthographicSize: 9}}})");
        EXPECT_NEAR(Get<Camera>("Widgets").OrthographicSize(), needed, 0.001f);
        EXPECT_EQ(Get<Camera>("Eye").OrthographicSize(), 9);
    }
}

TEST_F(ScreenTest, AResizerScalesItsFreeAxesOnce) {
    Screen::SetSize(1024, 768);
    StartServices();
    EnterScene("room", "[{name: Wall, scale: 2, components: {Resizer: {_disableHeight: true}}}]");
    Frames(3);
    // 4:3 is 0.75 of 16:9, so 2 becomes 1.5 on the free axes, while the height stays 2. Scaling
    // again in the second frame would give 1.125.
    EXPECT_LT(glm::distance(GetObject("Wall").GetTransform().LocalScale(), engine::Vec3(1.5f, 2, 1.5f)), 0.001f);
}

TEST_F(ScreenTest, OnlyVeryWideScreensChangeTheCanvas) {
    StartServices();
    // The height is 1000, so the width reads as the aspect ratio in thousandths. 1778 is about
    // 16:9 and changes nothing; 2340 is wide enough, but the conclusion scene is left alone.
    const struct {
        int width;
        const char* scene;
        std::optional<float> match;
    } cases[] = {
        {2050, "menu", 1}, {2000, "menu", 0.95f}, {1995, "menu", 0.93f}, {1778, "menu", {}}, {2340, "conclusion", {}}};
    for (const auto& row : cases) {
        Screen::SetSize(row.width, 1000);
        EnterScene(row.scene, "[{name: Canvas, components: {Canvas: {}}}]");
        EXPECT_EQ(Get<engine::Canvas>("Canvas").Match(), row.match) << row.width;
    }
}

TEST_F(ScreenTest, TheOrientationIsToldOnceAndTheListenersAreDropped) {
    Screen::SetOrientation(engine::Orientation::LandscapeRight);
    std::vector<engine::Orientation> heard;
    engine::Tracked listener;
    DeviceChange::OnOrientationChange().Add(&listener, [&](engine::Orientation held) { heard.push_back(held); });
    // The second scene brings a new DeviceChange, but the listener was dropped with the first and
    // hears nothing more.
    for (int scene = 0; scene < 2; ++scene) {
        EnterScene("run", "[{name: Device, components: {DeviceChange: {}}}]");
        Frames(3);
    }
    EXPECT_THAT(heard, testing::ElementsAre(engine::Orientation::LandscapeRight));
}

TEST_F(ScreenTest, TheGammaEffectBrightensTheScreenshot) {
    OpenWindow(64, 64);
    Build("[{name: Eye, components: {Camera: {background: [0.25, 0.25, 0.25]}, GammaCorrectionEffect: {gamma: 2}}}]");
    for (const bool on : {true, false}) {
        Get<GammaCorrectionEffect>("Eye").SetSwitchedOn(on);
        Frames();
        std::filesystem::create_directories(DataFile(""));
        Profile::TakeSnapshot("shot.png");
        // Gamma 2 takes the square root: 0.25 becomes 0.5, about 128 of 255. Switched off, 0.25
        // stays about 64.
        EXPECT_NEAR(engine::Bitmap::Decode(ReadData("shot.png").value())->At(9, 9).r, on ? 128 : 64, 2);
    }
}
