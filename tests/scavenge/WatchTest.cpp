#include "data/sound/SoundManager.h"
#include "engine/ui/UiImage.h"
#include "scavenge/run/Watch.h"
#include "tests/scavenge/support/RunTest.h"

using namespace engine;

namespace {

class WatchTest : public RunTest {
protected:
    void BuildWatch() {
        EnterHouse(R"({name: Canvas, components: {Canvas: {}}, children: [
            {name: Watch, components: {Watch: {needle: ./Needle, _watchRedFaceTickAnim: ./Face}},
             children: [{name: Needle}, {name: Face, components: {UiImage: {}}}]}]})");
        Frames();
    }

    Watch& TheWatch() { return Get<Watch>("Canvas/Watch"); }
    float NeedleAngle() { return GetObject("Canvas/Watch/Needle").GetTransform().LocalAngles().z; }
};

}  // namespace

TEST_F(WatchTest, TicksThroughThePreparationAndTheCountdownAndRingsASecondAfterTheLast) {
    PlayGame(EGameType::SCAVENGE, 15, 60);
    BuildWatch();
    TheWatch().StartTicking();
    EXPECT_EQ(TheWatch().TimeLeft(), 75);
    EXPECT_NEAR(NeedleAngle(), 90, 0.01f);

    // The first tick comes 2.5 s after the start, then one a second.
    Wait(2.45f);
    EXPECT_EQ(TheWatch().TimeLeft(), 75);
    Wait(0.1f);
    EXPECT_EQ(TheWatch().TimeLeft(), 74);
    Wait(73);
    EXPECT_EQ(TheWatch().TimeLeft(), 1);
    Wait(1);
    EXPECT_EQ(TheWatch().TimeLeft(), 0);
    EXPECT_FALSE(Sound().IsAudioClipPlaying("WatchRing"));
    Wait(1.05f);
    EXPECT_TRUE(Sound().IsAudioClipPlaying("WatchRing"));

    // Measured from the tick that started the game to the last one, a frame either way.
    EXPECT_NEAR(Session().ScavengeFinishedTime(), 59, 0.1f);
    EXPECT_NEAR(Get<UiImage>("Canvas/Watch/Face").FillAmount(), 1, 0.02f) << "full once the face has swept round";
}

TEST_F(WatchTest, ATutorialAttemptCountsOnlyFromTheEndOfItsPreparation) {
    PlayGame(EGameType::TUTORIAL, 0, 30);
    BuildWatch();
    TheWatch().StartTicking();
    Wait(2);
    // A new attempt starts over.
    TheWatch().StartTicking();
    EXPECT_EQ(TheWatch().TimeLeft(), 30);
    Wait(2.55f);
    EXPECT_EQ(TheWatch().TimeLeft(), 29);
    Wait(30);
    EXPECT_NEAR(Session().ScavengeFinishedTime(), 29, 0.1f);
}

TEST(WatchFace, FollowsTheSweptAngleAndStaysEmptyAtTheTopEarlyOn) {
    struct Case {
        float needle, t, fill;
    };
    // The face is read at 15 s of preparation, so the needle is at the top at 16.5 s.
    const Case cases[] = {
        {90, 10, 0.75f},   // a quarter swept... by the angle alone
        {0, 17, 0.0f},     // at the top, early: empty
        {359, 17, 0.0f},   // just past the top, early: still empty
        {180, 40, 0.5f},   // half way
        {350, 80, 1.0f},   // near the top, late: full
        {-90, 40, 0.25f},  // angles come back in [0, 360)
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(Watch::RedFaceFill(test.needle, test.t, 35), test.fill, 0.011f) << test.needle << " at " << test.t;
    }
}
