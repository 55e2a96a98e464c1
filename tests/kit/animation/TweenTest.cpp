/*
 * Runs tweens and tween groups against a Gadget and checks the values they write and the order of
 * the messages they send. The fixture names the animated object Thing, and most tests look up its
 * tween, start it, wait part of its length and compare. Values come from the Gadget's fields,
 * while messages come from its log, where each line is a letter and the tween's name. A separate
 * test covers the easing curves as plain functions without a scene. Several tests change shared
 * state such as the time scale or onWrite and restore it themselves.
 */
#include <cmath>

#include "engine/core/Clock.h"
#include "kit/animation/tweens/zdTweenGroup.h"
#include "kit/animation/tweens/zdTweens.h"
#include "kit/animation/zdEasingFunctions.h"
#include "tests/kit/KitTest.h"
#include "tests/kit/animation/Gadget.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class TweenTest : public KitTest {
protected:
    TweenTest() {
        Register<Gadget>();
        Gadget::Drain();
    }

    /// Plays the tween and runs the frame in which its first cycle begins, so that `Wait` measures into the cycle.
    void Start(zdTweenPlayableBase& tween) {
        tween.Play();
        Frames();
    }

    /// The writes and messages since the last call, without the writes.
    static std::vector<std::string> Messages() {
        // Drains the whole log, so the Brightness lines left out here are gone for later calls
        // too. Use Gadget::Drain where the order of writes and messages matters.
        std::vector<std::string> messages;
        for (std::string& line : Gadget::Drain()) {
            if (!line.starts_with("Brightness")) messages.push_back(std::move(line));
        }
        return messages;
    }

    static Gadget& TheGadget() { return Get<Gadget>("Thing"); }
};

TEST(EasingTest, FollowsItsCurvesAndLeavesTheRangeWhereTheyDo) {
    using enum zdEasingType;
    struct Case {
        zdEasingType type;
        float time, expected;
    };
    // Some times lie outside 0 to 1 on purpose. Linear and Spring hold at their ends, while
    // QuadEaseIn goes on to 2 * 2 = 4. The Back curves pass the range in between. The Expo curves
    // miss their ends slightly: ExpoEaseIn at 0 gives 2 to the power of -10, which is
    // 0.0009765625, and ExpoEaseInOut half of that.
    for (const Case& c : std::initializer_list<Case>{{Linear, 1.5f, 1},
                                                     {Linear, -0.5f, 0},
                                                     {QuadEaseIn, 2, 4},
                                                     {Spring, 2, 1},
                                                     {Spring, 0.5f, 1.0510f},
                                                     {BackEaseOut, 0.5f, 1.0877f},
                                                     {BackEaseIn, 0.5f, -0.0877f},
                                                     {ExpoEaseIn, 0, 0.0009765625f},
                                                     {ExpoEaseOut, 1, 1 - 0.0009765625f},
                                                     {ExpoEaseInOut, 0, 0.00048828125f},
                                                     {Bounce, 0.25f, 0.47265625f},
                                                     {Bounce, 0.5f, 0.765625f},
                                                     {Bounce, 0.75f, 0.97265625f},
                                                     {Bounce, 1, 1},
                                                     {CubicEaseInOut, 0.5f, 0.5f},
                                                     {SineEaseInOut, 0.25f, 0.1464466f},
                                                     {QuintEaseOut, 0.5f, 0.96875f},
                                                     {CircEaseOut, 0, 0}}) {
        EXPECT_THAT(zdEasingFunctions::Evaluate(c.type, 0, 1, c.time), FloatNear(c.expected, 1e-4f))
            << AllNames<zdEasingType>().NameOf(static_cast<int>(c.type)) << " at " << c.time;
    }
    // The curve takes the root of 1 - 1.5 * 1.5 = -1.25, so the result is not a number.
    EXPECT_TRUE(std::isnan(zdEasingFunctions::easeInCirc(0, 1, 1.5f)));
    EXPECT_FLOAT_EQ(zdEasingFunctions::easeInOutQuint(10, 20, 1), 20);
    // Angles go the short way round. From 350 to 10 that is +20, and half of it gives 360, which
    // is not wrapped to 0. From 10 to 350 it is -20, and half of it gives 0.
    EXPECT_FLOAT_EQ(zdEasingFunctions::clerp(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(zdEasingFunctions::clerp(10, 350, 0.5f), 0);
    EXPECT_EQ(zdEasingFunctions::punch(2, 1), 0);
    EXPECT_EQ(zdEasingFunctions::GetFunction(Linear), zdEasingFunctions::GetFunction(Linear));
    // 27 lies outside the known easing types, and asking for its function throws instead of
    // falling back to a default.
    EXPECT_THROW(zdEasingFunctions::GetFunction(static_cast<zdEasingType>(27)), std::logic_error);
}

TEST_F(TweenTest, AnAuthoredTweenEasesToItsEndAndTellsItsObject) {
    Build(R"(
- name: Thing
  components:
    Gadget: {}
    zdTweenFloat: {tweenName: Glow, target: Brightness, startValue: 0, endValue: 10, easingType: QuadEaseIn}
)");
    auto& tween = Get<zdTweenFloat>("Thing");
    tween.Play();
    // Play writes the start value at once, while the state stays Started until the first cycle
    // begins in a later frame.
    EXPECT_EQ(TheGadget().brightness, 0);
    EXPECT_EQ(tween.State(), zdTweenState::Started);
    Frames();
    Wait(0.5f);
    // Half of the one second length, squared by QuadEaseIn, is 0.25, which gives 2.5 of 10.
    EXPECT_THAT(TheGadget().brightness, FloatNear(2.5f, 1e-3f));
    EXPECT_TRUE(tween.IsPlaying());

    Wait(0.5f);
    EXPECT_EQ(TheGadget().brightness, 10);
    EXPECT_FALSE(tween.IsPlaying());
    // A tween that reaches its end reports that it stopped before it reports that it completed.
    EXPECT_THAT(Messages(), ElementsAre("S Glow", "s Glow", "C Glow"));
    EXPECT_EQ(tween.ToString(), "Glow (Thing.Brightness)");
}

TEST_F(TweenTest, LoopsPingPongAndDelaysRunOnTheRealClock) {
    Build(R"(
- name: Thing
  components:
    Gadget: {}
    zdTweenFloat#swing: {target: level, endValue: 10, loopType: PingPong}
    zdTweenFloat#late: {target: count, startValue: 1, endValue: 5, delayBeforeStarting: 0.5, length: 0.25}
)");
    // With scaled time standing still, any progress below must come from the real clock.
    Clock::SetTimeScale(0);
    Frames();
    auto tweens = GetObject("Thing").FindAll<zdTweenFloat>();
    Start(*tweens[0]);
    Wait(0.25f);
    EXPECT_THAT(TheGadget().level, FloatNear(2.5f, 1e-3f));
    Wait(1);
    // 1.25 s after the start the tween is a quarter into its way back, so the level is 7.5. One
    // second later it is a quarter into the next way up, at 2.5.
    EXPECT_THAT(TheGadget().level, FloatNear(7.5f, 0.2f));  // on the way back
    Wait(1);
    EXPECT_THAT(TheGadget().level, FloatNear(2.5f, 0.2f));
    EXPECT_TRUE(tweens[0]->IsPlaying());

    tweens[1]->Play();
    EXPECT_EQ(TheGadget().count, 1);  // the start is written at once
    // 0.45 s is still within the delay of 0.5 s. The next wait reaches 0.95 s, past the 0.75 s
    // that delay and length take together.
    Wait(0.45f);
    EXPECT_EQ(tweens[1]->State(), zdTweenState::Started);
    Wait(0.5f);
    EXPECT_EQ(TheGadget().count, 5);
    // The time scale is shared by everything in the world, so it is set back to normal.
    Clock::SetTimeScale(1);
}

TEST_F(TweenTest, StopResetAndPauseFollowTheirRules) {
    Build(R"(
- name: Thing
  components:
    Gadget: {}
    zdTweenFloat: {tweenName: T, target: Brightness, startValue: 2, endValue: 10, skipToEndOnStop: true}
)");
    auto& tween = Get<zdTweenFloat>("Thing");
    Start(tween);
    Wait(0.5f);
    Gadget::Drain();
    tween.Stop();
    // With skipToEndOnStop the end value is written first and the message follows. The second Stop
    // finds nothing running and stays silent.
    EXPECT_THAT(Gadget::Drain(), ElementsAre("Brightness 10", "s T"));
    tween.Stop();
    EXPECT_THAT(Messages(), IsEmpty());

    tween.Reset();
    EXPECT_THAT(Gadget::Drain(), ElementsAre("R T"));  // nothing is written after a stop
    Start(tween);
    Wait(0.5f);
    // Reset during a run does write: the member goes back to the start value 2.
    tween.Reset();
    EXPECT_EQ(TheGadget().brightness, 2);
    EXPECT_EQ(tween.State(), zdTweenState::Stopped);

    // The clock goes on during a pause.
    Start(tween);
    Wait(0.2f);
    tween.Pause();
    const float paused = TheGadget().brightness;
    // The pause is longer than the whole tween. As its time runs on, the first frame after Resume
    // finds 2.2 s gone and ends the tween at once.
    Wait(2);
    EXPECT_EQ(TheGadget().brightness, paused);
    EXPECT_TRUE(tween.IsPlaying());
    Gadget::Drain();
    tween.Resume();
    Frames();
    EXPECT_THAT(Messages(), ElementsAre("r T", "s T", "C T"));
}

TEST_F(TweenTest, StartAndEndCanBeTakenFromTheMember) {
    Build(R"(
- name: Thing
  components:
    Gadget: {level: 3, tint: [0.4, 0, 0, 1], turn: [0, 350, 0]}
    zdTweenFloat#sync: {target: level, endValue: 10, syncStartWhenRun: true}
    zdTweenFloat#offset: {target: level, startValue: 1, endValue: 10, startValueIsOffset: true}
    zdTweenFloat#both: {target: level, syncStartWhenRun: true, syncEndWhenRun: true}
    zdTweenColor32: {target: tint, startValue: [0.7843, 0, 0, 1], startValueIsOffset: true}
    zdTweenRotation: {target: turn, endValue: [0, 10, 0]}
)");
    auto floats = GetObject("Thing").FindAll<zdTweenFloat>();
    Gadget& gadget = TheGadget();
    Start(*floats[0]);
    Wait(0.5f);
    // The start is taken from the member, so halfway between 3 and 10 the level is 6.5.
    EXPECT_THAT(gadget.level, FloatNear(6.5f, 1e-3f));

    gadget.level = 3;
    floats[1]->Play();
    // The start value 1 is added to the current 3.
    EXPECT_EQ(gadget.level, 4);

    gadget.level = 3;
    Start(*floats[2]);
    Wait(0.5f);
    // With both ends taken from the member, the tween runs from 3 to 3 and changes nothing.
    EXPECT_EQ(gadget.level, 3);

    // The offset 0.7843 is 200 of 255 in red. Added to 100 that would be 300, so the channel is
    // held at 255 and must not wrap round. The same holds for alpha, where 255 is added to 255.
    gadget.tint = {100, 0, 0, 255};
    Get<zdTweenColor32>("Thing").Play();
    EXPECT_EQ(gadget.tint, (Color32{255, 0, 0, 255}));

    auto& rotation = Get<zdTweenRotation>("Thing");
    // From 350 to 10 degrees the short way is 20 degrees, with its middle at 0. The long way round
    // would pass 180.
    rotation.SetStartValue(FromEuler({0, 350, 0}));
    Start(rotation);
    Wait(0.5f);
    EXPECT_THAT(ToEuler(gadget.turn).y, FloatNear(0, 0.2f)) << "It turns through 0, the short way";
    EXPECT_FLOAT_EQ(zdTweenRotation::LerpAngle(0, 180, 0.5f), 90);
    EXPECT_FLOAT_EQ(zdTweenRotation::LerpAngle(10, 350, 0.5f), 0);
}

TEST_F(TweenTest, ChangingTheEndRestartsARunningTween) {
    Build(R"(
- name: Thing
  components:
    Gadget: {}
    zdTweenFloat: {tweenName: T, target: level, endValue: 10}
)");
    auto& tween = Get<zdTweenFloat>("Thing");
    // Nothing is running yet, so the new end is taken without a message.
    tween.SetEndValue(4);
    EXPECT_THAT(Messages(), IsEmpty());
    Start(tween);
    Wait(0.5f);
    tween.SetEndValue(20);
    // The first S comes from Start. The change then stops the run and plays it again, which is why
    // the level is back at 0 before another frame has run.
    EXPECT_THAT(Messages(), ElementsAre("S T", "s T", "S T"));
    EXPECT_EQ(TheGadget().level, 0);
    // A negative length is held at 0. The running tween takes it over and is at its end within two
    // frames.
    tween.SetLength(-1);
    EXPECT_EQ(tween.Length(), 0);
    Frames(2);
    EXPECT_EQ(TheGadget().level, 20);
}

TEST_F(TweenTest, ASwitchedOffOrInactiveTweenDoesNotRun) {
    Build(R"(
- name: Thing
  components:
    Gadget: {}
    zdTweenFloat: {tweenName: T, target: level, endValue: 10, autoRun: true}
- name: Off
  active: false
  components:
    Gadget: {level: 5}
    zdTweenFloat: {target: level, endValue: 10}
)");
    auto& tween = Get<zdTweenFloat>("Thing");
    // autoRun has already played the tween while the scene was built.
    EXPECT_TRUE(tween.IsPlaying());
    tween.Disable();
    EXPECT_FALSE(tween.IsPlaying());
    // Enabling again does not repeat the automatic run, so the log holds one start and one stop.
    tween.Enable();
    Frames();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_THAT(Messages(), ElementsAre("S T", "s T"));

    Get<zdTweenFloat>("Off").Play();
    // Play on an inactive object must not even write the start value, which would have turned the
    // 5 into 0.
    EXPECT_EQ(Get<Gadget>("Off").level, 5);
    EXPECT_EQ(Get<zdTweenFloat>("Off").State(), zdTweenState::Stopped);
}

TEST_F(TweenTest, AMissingOrUnfitTargetIsReported) {
    LogCapture log;
    Build(R"(
- name: Thing
  components:
    Gadget: {}
    zdTweenFloat#missing: {target: Nothing}
    zdTweenVector2#unfit: {target: place}
    zdTweenFloat#method: {target: Ping}
)");
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_THAT(log.errors[0], HasSubstr("test.yaml:5"));
    EXPECT_THAT(log.errors[0], HasSubstr("no component of Thing has a member \"Nothing\""));
    EXPECT_THAT(log.errors[1], HasSubstr("is of the type Vec3"));
    EXPECT_THAT(log.errors[2], HasSubstr("Gadget.Ping is a Method"));

    auto& tween = *GetObject("Thing").FindAll<zdTweenFloat>()[0];
    // An empty target and a wrong member fail differently: the first throws invalid_argument, the
    // second a logic_error that names the object and the member.
    tween.SetTarget({});
    EXPECT_THROW(tween.Play(), std::invalid_argument);
    tween.SetTarget({&TheGadget(), "Nothing"});
    try {
        tween.Play();
        // Reached if Play returns without throwing.
        ADD_FAILURE();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Invalid property binding configuration on Thing - Gadget.Nothing");
    }
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(TweenTest, HandlersAndSettersThatEndTheRunDoNotLeaveItHalfDone) {
    Build(R"(
- name: Thing
  components:
    Gadget: {}
    zdTweenFloat: {tweenName: T, target: Brightness, endValue: 10}
)");
    auto& tween = Get<zdTweenFloat>("Thing");
    // The handler resets the tween while Play is still on the stack. Play must notice this when
    // the handler returns and not carry on with a run that has ended.
    tween.TweenStarted.Add(&TheGadget(), [&tween] { tween.Reset(); });
    tween.Play();
    EXPECT_FALSE(tween.IsPlaying());
    tween.TweenStarted.Clear();

    // A setter that stops the tween once and plays it again.
    int writes = 0;
    TheGadget().onWrite = [&] {
        // The count equals 3 a single time, so writes made by the nested Play do not start another
        // one and the recursion ends.
        if (++writes == 3) tween.Play();
    };
    Start(tween);
    Wait(0.25f);
    EXPECT_TRUE(tween.IsPlaying());
    // The callback refers to locals of this test and is no longer wanted for the next part.
    TheGadget().onWrite = nullptr;

    // The animated component goes while the tween runs.
    Build("- {name: Other, components: {Gadget: {}}}");
    tween.SetTarget({&Get<Gadget>("Other"), "level"});
    Start(tween);
    Get<Gadget>("Other").Destroy();
    Frames(2);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, AGroupPlaysItsMembersTogetherOrInTurn) {
    Build(R"(
- name: Thing
  components:
    Gadget: {}
    zdTweenFloat#a: {tweenName: A, target: level, endValue: 1, length: 1}
    zdTweenFloat#b: {tweenName: B, target: count, endValue: 1, length: 0.5, enabled: false}
    zdTweenFloat#c: {tweenName: C, target: Brightness, endValue: 1, length: 0.5}
    zdTweenGroup#all: {groupName: All, Tweens: [".:#a", ".:#c"]}
    zdTweenGroup#turns: {groupName: Turns, Mode: Sequence, Tweens: [".:#a", ".:#b", ".:#c"]}
    zdTweenGroup#late: {groupName: Late, delayBeforeStarting: 1, Tweens: [".:#c"]}
)");
    auto groups = GetObject("Thing").FindAll<zdTweenGroup>();
    groups[0]->Play();
    // The group announces itself before its members start. Without a Mode they start together.
    EXPECT_THAT(Messages(), ElementsAre("S All", "S A", "S C"));
    // C takes 0.5 s and is done here, while A needs a full second and keeps the group playing.
    Wait(0.75f);
    EXPECT_THAT(Messages(), ElementsAre("s C", "C C"));
    EXPECT_TRUE(groups[0]->IsPlaying());
    Wait(0.5f);
    EXPECT_THAT(Messages(), ElementsAre("s A", "C A", "C All"));

    groups[1]->Play();
    Wait(1.75f);
    // B is switched off in the scene and skipped without a message. A and C take 1 s and 0.5 s one
    // after the other, which fits into the 1.75 s.
    EXPECT_THAT(Messages(), ElementsAre("S Turns", "S A", "s A", "C A", "S C", "s C", "C C", "C Turns"));

    groups[2]->Play();
    // Stop has no effect during the delay, so the group still starts its member once the second is
    // over.
    groups[2]->Stop();  // waiting for its delay, it is not playing
    EXPECT_THAT(Messages(), ElementsAre("S Late"));
    Wait(1.1f);
    EXPECT_TRUE(groups[2]->IsPlaying());
    groups[2]->Stop();
    // Stopping a running group stops its members first and then reports its own stop. No
    // completion is sent for either.
    EXPECT_THAT(Messages(), ElementsAre("S C", "s C", "s Late"));
    Wait(1);
    EXPECT_THAT(Messages(), IsEmpty());

    // Finds the member by its tweenName and switches the tween component itself off.
    groups[1]->DisableTween("A");
    EXPECT_FALSE(GetObject("Thing").FindAll<zdTweenFloat>()[0]->IsSwitchedOn());
}

TEST_F(TweenTest, AnEmptySequenceEndsAtOnceAndGroupsNest) {
    Build(R"(
- name: Thing
  components:
    Gadget: {}
    zdTweenFloat#a: {tweenName: A, target: level, endValue: 1, length: 0.5}
    zdTweenGroup#empty: {groupName: Empty, Mode: Sequence}
    zdTweenGroup#inner: {groupName: Inner, Tweens: [".:#a"]}
    zdTweenGroup#outer: {groupName: Outer, Mode: Sequence, Tweens: [".:#inner", ".:#empty"]}
)");
    auto groups = GetObject("Thing").FindAll<zdTweenGroup>();
    groups[0]->Play();
    // With no members to wait for, the sequence has started and completed by the time Play
    // returns.
    EXPECT_THAT(Messages(), ElementsAre("S Empty", "C Empty"));
    groups[2]->Play();
    Wait(1);
    // A nested group counts as one step of the outer sequence. Empty starts after Inner has
    // reported its completion, and Outer completes last.
    EXPECT_THAT(Messages(),
                ElementsAre("S Outer", "S Inner", "S A", "s A", "C A", "C Inner", "S Empty", "C Empty", "C Outer"));
}

}  // namespace
