/*
 * Runs the circular screen fade in a small scene and checks the iris radius, the input dispatcher
 * and the active flag as the game clock is stepped. A fade is a routine on the Fader component, so
 * it moves on as Wait, Frames or a world step runs frames, and it ends when that component is
 * destroyed. The fade tests enter a scene first, because the accessors look their objects up in
 * it. The last two tests cover the helpers that size the full circle and scale an object.
 */
#include <gmock/gmock.h>

#include "engine/ui/UiImage.h"
#include "engine/ui/pointer/UiDispatcher.h"
#include "screens/loading/CircleFader.h"
#include "screens/loading/GUIHelper.h"
#include "tests/screens/support/ScreensTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

/// Starts a fade on a component of its own, so that the test can end it by destroying that.
struct Fader : Component {
    static void Describe(TypeBuilder<Fader>&) {}
    void Run(GUIHelper::CircleFade fade) { StartRoutine(GUIHelper::DoCircleFade(std::move(fade))); }
};

constexpr char SCREEN[] = R"([
  {name: Screen, components: {Canvas: {}, UiDispatcher: {}}},
  {name: Fader, components: {Fader: {}}},
  {template: Screens/Iris}
])";

class TransitionTest : public ScreensTest {
protected:
    TransitionTest() { Register<Fader>(); }

    void Enter(std::string_view objects = SCREEN) {
        StartGame();
        EnterScene("screen", objects);
    }

    static Fader& TheFader() { return Get<Fader>("Fader"); }
    static CircleFader& Iris() { return Get<CircleFader>("Iris/CircleFader"); }
    static bool InputOn() { return Scene::Find<UiDispatcher>()->IsSwitchedOn(); }
};

TEST_F(TransitionTest, AFadeEndsOnItsRadiusAndLeavesInputAndImageAsTheIrisStands) {
    Enter();
    std::vector<std::string> order;
    TheFader().Run({.fadeIn = true,
                    .time = 0.5f,
                    .concluder = [&](bool flag) { order.push_back(flag ? "concluder true" : "concluder false"); },
                    .concluderFlag = true,
                    .onEnd = [&] { order.push_back(CircleFader::IsActive() ? "end while active" : "end"); }});
    EXPECT_TRUE(CircleFader::IsActive());
    // Half of the 0.5 seconds has passed, so the radius must lie strictly between its two ends.
    Wait(0.25f);
    EXPECT_GT(Iris().Radius(), 0);
    EXPECT_LT(Iris().Radius(), 1);
    EXPECT_FALSE(InputOn());

    Wait(0.5f);
    EXPECT_EQ(Iris().Radius(), 1);
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(Get<UiImage>("Iris/CircleFader").IsSwitchedOn());
    EXPECT_FALSE(CircleFader::IsActive());
    // The order is fixed: onEnd comes first, when the fade already counts as over, and then the
    // concluder receives concluderFlag. A fade still active inside onEnd would have pushed "end
    // while active".
    EXPECT_THAT(order, testing::ElementsAre("end", "concluder true"));

    // A closed iris is the opposite resting state: the image stays on to cover the screen and
    // input stays off.
    TheFader().Run({.fadeIn = false, .time = 0.5f});
    Wait(1);
    EXPECT_EQ(Iris().Radius(), 0);
    EXPECT_TRUE(Iris().IsFadeOut());
    EXPECT_FALSE(InputOn());
    EXPECT_TRUE(Get<UiImage>("Iris/CircleFader").IsSwitchedOn());
}

TEST_F(TransitionTest, ADelayedFadeIsActiveWhileItWaits) {
    Enter();
    TheFader().Run({.fadeIn = true, .time = 0.2f, .initalDelay = 0.5f});
    Wait(0.4f);
    EXPECT_TRUE(CircleFader::IsActive());
    EXPECT_EQ(Iris().Radius(), 0);
    // This brings the total to 0.9 seconds, past the delay and the fade together (0.5 + 0.2 =
    // 0.7).
    Wait(0.5f);
    EXPECT_FALSE(CircleFader::IsActive());
    EXPECT_EQ(Iris().Radius(), 1);
}

TEST_F(TransitionTest, AFadeOfNoLengthWritesOnlyItsEnd) {
    Enter();
    TheFader().Run({.fadeIn = true, .time = 0});
    Frames(2);
    EXPECT_EQ(Iris().Radius(), 1);
    EXPECT_FALSE(CircleFader::IsActive());
}

TEST_F(TransitionTest, WithoutAnIrisTheFadeLogsCallsNothingAndFreesTheKeys) {
    LogCapture log;
    Enter(R"([{name: Fader, components: {Fader: {}}}])");
    bool called = false;
    TheFader().Run({.time = 0.2f, .concluder = [&](bool) { called = true; }, .onEnd = [&] { called = true; }});
    Frames(2);
    EXPECT_THAT(log.errors, testing::ElementsAre("screen has no circle fader"));
    // One variable serves both callbacks, so a call to either would fail here.
    EXPECT_FALSE(called);
    EXPECT_FALSE(CircleFader::IsActive());
}

TEST_F(TransitionTest, AFadeThatDiesWithItsOwnerFreesTheKeys) {
    Enter();
    TheFader().Run({.time = 1});
    Wait(0.2f);
    TheFader().Destroy();
    Frames(2);
    EXPECT_FALSE(CircleFader::IsActive());
}

TEST_F(TransitionTest, PausedFramesDoNotSlowLaterFades) {
    Enter();
    TheFader().Run({.fadeIn = false, .time = 0.5f});
    Wait(0.1f);
    Clock::SetTimeScale(0);
    Wait(3);
    Clock::SetTimeScale(1);
    Wait(1);
    EXPECT_EQ(Iris().Radius(), 0);

    // A whole second's fade takes about a second, not several.
    TheFader().Run({.fadeIn = true, .time = 1});
    Wait(1.1f);
    EXPECT_EQ(Iris().Radius(), 1);
    EXPECT_FALSE(CircleFader::IsActive());
}

TEST_F(TransitionTest, ALongFrameAdvancesTheIrisByTheMeanOnly) {
    Enter();
    TheFader().Run({.fadeIn = true, .time = 1});
    Wait(0.25f);
    const float before = Iris().Radius();
    // One frame of half a second would open the iris by about 0.5 if its length were used as it
    // is; the limit of 0.1 rules that out.
    world.Step(0.5);
    Frames();
    EXPECT_LT(Iris().Radius() - before, 0.1f);
}

TEST_F(TransitionTest, TheFullCircleIsTheSizeOfTheScreenOrNothing) {
    EXPECT_EQ(GUIHelper::GetCircleFadeSize(false), Vec3(0, 0, 1));
}

TEST_F(TransitionTest, AScaledObjectGrowsEvenlyAndStopsAtItsSize) {
    Enter();
    Object& fader = GetObject("Fader");
    GUIHelper::ScaleObject(fader, 3, 5, 1, 1);
    Wait(0.5f);
    // Halfway through the second, x has gone from 1 to 1 + (3 - 1) / 2 = 2 and y to 1 + (5 - 1) /
    // 2 = 3. The range of y is twice as wide, and so is its tolerance.
    EXPECT_NEAR(fader.GetTransform().LocalScale().x, 2, 0.1f);
    EXPECT_NEAR(fader.GetTransform().LocalScale().y, 3, 0.2f);
    Wait(1);
    EXPECT_EQ(fader.GetTransform().LocalScale(), Vec3(3, 5, 1));
}

}  // namespace
