// What the screen shows between scenes and as a run ends: printed pictures, never one flat colour.
#include <gmock/gmock.h>

#include <map>

#include "engine/scene/Scene.h"
#include "engine/ui/UiImage.h"
#include "scavenge/run/GameFlow.h"
#include "screens/loading/CircleFader.h"
#include "tests/support/Pixels.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Driver.h"

using namespace engine;

namespace {

constexpr int SAMPLE_STEP = 8;  // pixels between the samples, both ways
/// A printed picture has its dots and rays; a flat frame is all one colour, give or take the odd pixel.
constexpr double MOST_OF_ONE_COLOUR = 0.9;

/// The share of the samples that the commonest colour of the screen takes.
double CommonestShare(const Bitmap& screen) {
    std::map<std::uint32_t, int> counts;
    int samples = 0;
    for (int y = 0; y < screen.Height(); y += SAMPLE_STEP) {
        for (int x = 0; x < screen.Width(); x += SAMPLE_STEP) {
            const Color32 pixel = screen.At(x, y);
            ++counts[pixel.r << 16 | pixel.g << 8 | pixel.b];
            ++samples;
        }
    }
    int most = 0;
    for (const auto& [colour, count] : counts) most = std::max(most, count);
    return samples ? static_cast<double>(most) / samples : 1.0;
}

}  // namespace

TEST(TransitionLook, TheClosedIrisAndTheDarkeningAfterTheBlastArePrintedNotFlat) {
    const TempFolder data;
    Driver game(GameOptions{.window = Driver::Offscreen(640, 360), .dataFolder = data.Path(), .locale = "en"});
    game.Until("main_menu", 40);
    game.Wait(1.5);
    for (const char* tap : {"NewGame", "ModeClassic", "ModeScavenge", "StartGame"}) game.TapWhenReady(tap);

    // The menu closes its iris before the loading screen.
    ASSERT_TRUE(game.WaitFor(
        [] {
            const CircleFader* iris = Scene::Find<CircleFader>();
            return iris && iris->IsFadeOut();
        },
        10));
    game.Frames(1);
    EXPECT_LT(CommonestShare(CaptureScreen()), MOST_OF_ONE_COLOUR) << "the closed iris is a flat slab";

    ASSERT_TRUE(game.WaitFor([] { return Scene::Name().starts_with("house_"); }, 30));
    game.TapWhenReady("Ok");
    game.Wait(2);
    Scene::Find<GameFlow>()->Terminate();
    // The light of the blast fills the screen and darkens, on its way from white to black.
    const auto darkening = [] {
        const Object* obscurer = Scene::Find("Run/Ending/Obscurer");
        const Color color = obscurer ? obscurer->Find<UiImage>()->GetColor() : Color{};
        return color.a > 0.99f && color.r < 0.6f && color.r > 0.3f;
    };
    ASSERT_TRUE(game.WaitFor(darkening, 15));
    game.Frames(1);
    EXPECT_LT(CommonestShare(CaptureScreen()), MOST_OF_ONE_COLOUR) << "the end of the run is a flat grey";
    EXPECT_EQ(game.TakeStats().errors, 0);
}
