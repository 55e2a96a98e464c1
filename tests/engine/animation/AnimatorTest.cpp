/*
 * Steps animators through world time and checks the poses they give, the events they call and the
 * transitions they take. Most tests use small clip sets written on the spot; one runs the game's
 * own parent template. Events arrive at a component beside the animator, which notes them in order
 * and can answer by clearing a bool. Sixty-four frames make a second.
 */
#include "engine/animation/Animator.h"

#include "engine/content/Assets.h"
#include "engine/core/Clock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Notes the events that it hears, and ends a grab or a drop as the player does.
struct Stagehand : Component {
    static void Describe(TypeBuilder<Stagehand>& type) {
        type.Field("glow", &Stagehand::glow)
            .Method("Say", [](Stagehand& self, const std::string& word) { self.heard.push_back(word); })
            .Method("OnGrabTouchdown", [](Stagehand& self) { self.heard.emplace_back("touch"); })
            .Method("OnGrabFinished", [](Stagehand& self) { self.Finish("grabbing"); })
            .Method("OnDropFinished", [](Stagehand& self) { self.Finish("dropping"); })
            .Method("OnShelterJumpComplete", [](Stagehand& self) { self.heard.emplace_back("jumping"); })
            .Method("OnDuckAndCoverComplete", [](Stagehand& self) { self.heard.emplace_back("ducking"); });
    }

    // Clearing the bool lets the animator leave the action. It needs an Animator on the same
    // object.
    void Finish(const std::string& action) {
        heard.push_back(action);
        GetObject().Find<Animator>()->SetBool(action, false);
    }

    float glow = 2;
    std::vector<std::string> heard;
};

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() { Register<Stagehand>(); }

    Animator& BuildPuppet() {
        // The set must be written before the puppet is built, since the animator names it. Hand is
        // found although it sits below Arm, and the dot stands for the animator's own object. The
        // events of count are listed out of order on purpose for the test: they must fire by time.
        WriteContent("animations/puppet.yaml", R"(
bools: [up]
triggers: [blink]
transitions:
  - {from: [rest], to: raise, when: [up], fade: 0}
  - {from: [raise], to: rest, when: [not up], fade: 1}
  - {from: [rest], to: blink, when: [blink], fade: 0}
  - {from: [blink], to: rest, atEnd: true, fade: 0}
clips:
  rest: {seconds: 0.125, loop: true}
  raise: {seconds: 1, tracks: {Hand: {move: {ease: linear, 0: 0, 1: [0, 4, 0]}}, .: {Stagehand.glow: {0: 2, 1: 6}}}}
  blink: {seconds: 0.5, events: {0: Say blink}}
  count: {seconds: 0.125, loop: true, events: {0.125: Say two, 0.0625: Say one}})");
        Build(R"(
- name: Puppet
  components: {Animator: {set: puppet}, Stagehand: {}}
  children: [{name: Arm, children: [{name: Hand, position: [1, 1, 0]}]}])");
        return Get<Animator>("Puppet");
    }

    static Vec3 Hand() { return GetObject("Hand").GetTransform().LocalPosition(); }
};

TEST_F(AnimatorTest, ClipsMoveThingsFromTheirRestOnGameTimeAndFadeBack) {
    Animator& animator = BuildPuppet();
    animator.SetBool("up", true);
    EXPECT_TRUE(animator.GetBool("up"));
    // One frame takes the transition, then 32 frames are half of the one-second clip. The movement
    // adds to the rest position: 1 + 4 * 0.5 = 3, and glow is half way from 2 to 6.
    Frames(1 + 32);
    EXPECT_THAT(Hand(), IsNear({1, 3, 0}));
    EXPECT_NEAR(Get<Stagehand>("Puppet").glow, 4, 0.001f);

    Clock::SetTimeScale(0);
    Frames(10);
    EXPECT_THAT(Hand(), IsNear({1, 3, 0}));
    Clock::SetTimeScale(1);
    // This runs past the end of the clip, which then holds its last pose at 1 + 4 = 5.
    Wait(2);
    EXPECT_THAT(Hand(), IsNear({1, 5, 0}));

    animator.SetBool("up", false);
    // The fade back takes a second, and 48 frames are three quarters of it: 5 - 4 * 0.75 = 2.
    Frames(1 + 48);
    EXPECT_THAT(Hand(), IsNear({1, 2, 0}));
}

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndALongFrameSkipsNoEvent) {
    Animator& animator = BuildPuppet();
    animator.SetTrigger("blink");
    // Long enough for several blinks if the trigger stayed set; the list below holds just one.
    Wait(2);
    EXPECT_EQ(animator.CurrentClip(), "rest");

    animator.CrossFade("count", 0.1f);
    // A single step of 0.26 seconds spans two loops of 0.125, so both events are due twice. The
    // next "one" would come at 0.3125.
    world.Step(0.26);
    EXPECT_THAT(Get<Stagehand>("Puppet").heard, ElementsAre("blink", "one", "two", "one", "two"));
}

TEST_F(AnimatorTest, AParentFinishesEveryActionAndCanEndTheRunFromAnyOfThem) {
    for (const std::string parent : {"dad", "mom"}) {
        for (const char* ending : {"jumping", "ducking"}) {
            for (const char* doing : {"nothing", "running", "grabbing", "dropping"}) {
                SCOPED_TRACE(parent + " " + doing);
                Build("- {template: House/Parent, with: {model: family/" + parent + "}, components: {Stagehand: {}}}");
                Animator& animator = Get<Animator>("Parent");
                // Both bools are set at once, yet the grab has to finish before the drop. Each
                // finishing event clears its own bool through Stagehand.
                animator.SetBool("grabbing", true);
                animator.SetBool("dropping", true);
                Wait(1.25f);
                animator.SetBool(doing, true);
                Frames(3);
                // The ending cuts in three frames after the other action began. A second grab or
                // drop must therefore add no event of its own to the list.
                animator.SetBool(ending, true);
                Wait(3.5f);
                EXPECT_THAT(Get<Stagehand>("Parent").heard, ElementsAre("touch", "grabbing", "dropping", ending));
                GetObject("Parent").Destroy();
                // A frame lets the destruction take effect before the next Parent is built and
                // looked up by the same name.
                Frames();
            }
        }
    }
}

TEST_F(AnimatorTest, ADamagedSetOrAMissingJointIsOneErrorThatNamesTheFile) {
    // The event lies at 2 seconds in a clip of 1, so the set is refused as it loads, with the line
    // of the fault.
    WriteContent("animations/late.yaml", "clips:\n  a: {seconds: 1, events: {2: Never}}");
    WriteContent("animations/lost.yaml", "clips: {a: {seconds: 1, tracks: {Tail: {turn: {0: 5}}}}}");
    LogCapture log;
    EXPECT_FALSE(Assets::Load<AnimationSet>("late"));
    Build("- {name: Puppet, components: {Animator: {set: lost}}}");
    // This set loads, but the puppet has no Tail. Several frames show that the error is logged
    // once and not again in each frame.
    Frames(3);
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr("animations/late.yaml:2"), HasSubstr("animations/lost finds no Tail")));
}

}  // namespace
