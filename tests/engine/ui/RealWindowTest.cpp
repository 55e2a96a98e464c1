/*
 * Works a toggle in a real window on a virtual display, with clicks and keys that the xdotool
 * program sends. They come from another process, at a moment the test can't foresee, so PlayUntil
 * keeps polling the window, running frames and presenting until the toggle has changed or 30
 * seconds are over.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/ui/controls/UiToggle.h"
#include "tests/engine/ui/UiTest.h"
#include "tests/support/Pixels.h"
#include "tests/support/VirtualDisplay.h"

using namespace engine;

namespace {

/// The display comes first, so that it outlives the world and its window.
class RealWindow : VirtualDisplay, public UiTest {
protected:
    /// Runs frames until the condition holds, or patience runs out.
    bool PlayUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            FindService<Window>()->PollEvents();
            Frames();
            FindService<Window>()->Present();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Asked once more, so that a change made in the last pass counts even when the deadline
        // has gone by.
        return condition();
    }
};

TEST_F(RealWindow, TakesClicksAndKeysFromTheDisplay) {
    ProvideService(std::make_unique<Window>(WindowOptions{.width = 800, .height = 400}));
    Input::SetMouseActsAsFinger(true);
    BuildCanvas(R"({name: Switch, rect: [300, 0, 100, 50], components: {
        UiImage: {color: "#00FF00"}, UiToggle: {mark: ., hoverColor: "#FFFFFF"},
        KeyPointers: {taps: [{target: ., keys: [Space]}]}}})");
    // BuildCanvas has set the screen to 400 x 200, so the window's real size must be set after it.
    Screen::SetSize(800, 400);
    Frames();
    const UiToggle& toggle = Get<UiToggle>("Switch");

    // The canvas is drawn at twice its reference size, so the switch spans 600 to 800 across and 0
    // to 100 down, with its middle at (700, 50). The capture below counts rows from the bottom:
    // 400 - 50 = 350.
    ASSERT_EQ(std::system("xdotool mousemove 700 50 click 1"), 0);
    ASSERT_TRUE(PlayUntil([&] { return toggle.IsOn(); }));
    EXPECT_THAT(CaptureScreen().At(700, 350), IsRgb(0, 255, 0));

    ASSERT_EQ(std::system("xdotool key space"), 0);
    EXPECT_TRUE(PlayUntil([&] { return !toggle.IsOn(); }));
}

}  // namespace
