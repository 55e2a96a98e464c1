/*
 * Runs a sprite animation of five frames on the test's clock and checks which frame shows at which
 * time and which notices go out. BuildFly puts the sprite, the clip and the animation on one
 * object and registers handlers that write each notice and each change of the sprite's name into
 * two lists, which the tests compare with the expected order. The animation reaches the sprite
 * through a property given by name, so the last test also tries targets that are empty or do not
 * fit.
 */
#include "kit/text/sprites/zdSprite.h"
#include "kit/text/sprites/zdSpriteAnimation.h"
#include "tests/kit/KitTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A fly of five frames, "f0" to "f4", that an animation of one second flips through.
class SpriteAnimationTest : public KitTest {
protected:
    void BuildFly(std::string_view settings) {
        BuildScreen(fmt::format(R"(
- name: Fly
  rect: [0, 0, 100, 100]
  components:
    zdSprite: {{spriteName: f0}}
    zdAnimationClip: {{sprites: [f0, f1, f2, f3, f4]}}
    zdSpriteAnimation: {{clip: ., memberInfo: "Fly:zdSprite.SpriteName", {}}}
)",
                                settings));
        for (TweenNotification* event :
             {&Animation().AnimationStarted, &Animation().AnimationStopped, &Animation().AnimationPaused,
              &Animation().AnimationResumed, &Animation().AnimationReset, &Animation().AnimationCompleted}) {
            static constexpr const char* NAMES[] = {"started", "stopped", "paused", "resumed", "reset", "completed"};
            // The index is the distance from the first notification, so the six have to lie side
            // by side in the class, in the order of NAMES.
            const char* name = NAMES[event - &Animation().AnimationStarted];
            // The handler holds its own share of the list, so a notice sent after the fixture's
            // members are gone still has a place to go.
            event->Add(&Animation(), [log = notices, name](zdTweenPlayableBase&) { log->push_back(name); });
        }
        Get<zdSprite>("Fly").SpriteNameChanged.Add(
            &Animation(), [log = shown](zdControl&, const std::string& name) { log->push_back(name); });
    }

    static zdSpriteAnimation& Animation() { return Get<zdSpriteAnimation>("Fly"); }
    static std::string Frame() { return Get<zdSprite>("Fly").SpriteName(); }

    // The animation stops, and tells, as the world ends after them.
    std::shared_ptr<std::vector<std::string>> notices = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::string>> shown = std::make_shared<std::vector<std::string>>();  // every new frame
};

TEST_F(SpriteAnimationTest, OncePicksTheNearestFrameAndCompletes) {
    BuildFly("loopType: Once");
    Animation().Play();
    EXPECT_EQ(Frame(), "f0");
    // The frame is the time times 4, the last index, rounded to the nearest: 0.3125 s gives 1.25
    // and so f1, while 0.875 s gives 3.5, which goes to the even 4.
    const struct {
        int frames;  // of 1/64 s, since the last
        const char* expected;
    } steps[] = {{20, "f1"}, {12, "f2"}, {8, "f2"}, {16, "f4"}};  // at 0.3125, 0.5, 0.625 (2.5 is even 2) and 0.875 s
    for (const auto& step : steps) {
        Frames(step.frames);
        EXPECT_EQ(Frame(), step.expected) << step.frames;
    }
    EXPECT_TRUE(Animation().IsPlaying());
    // 56 frames have run; 9 more make 65 of 1/64 s, just past the animation's one second.
    Frames(9);
    EXPECT_FALSE(Animation().IsPlaying());
    EXPECT_THAT(*notices, ElementsAre("started", "completed"));
    // The sprite already stood on f0 when the animation began, so that frame is no change and is
    // not listed.
    EXPECT_THAT(*shown, ElementsAre("f1", "f2", "f3", "f4"));
}

TEST_F(SpriteAnimationTest, LoopsAndPingPongsWithoutShowingAFrameTwiceInARow) {
    BuildFly("loopType: PingPong");
    Animation().Play();
    Wait(2.5f);
    // Four changes up and four down take two seconds; the ninth, f1 again, follows soon after.
    ASSERT_GE(shown->size(), 9u);
    EXPECT_THAT(std::vector(shown->begin(), shown->begin() + 9),
                ElementsAre("f1", "f2", "f3", "f4", "f3", "f2", "f1", "f0", "f1"));
    EXPECT_EQ(std::ranges::adjacent_find(*shown), shown->end());

    GetObject("Screen").Destroy();
    Frames();
    BuildFly("loopType: Loop, playDirection: Reverse");
    // The lists are the fixture's and still hold the first screen's frames.
    shown->clear();
    Animation().Play();
    Wait(1.1f);
    EXPECT_THAT(*shown, testing::IsSupersetOf({"f3", "f0", "f4"}));
    EXPECT_THAT(std::vector(shown->begin(), shown->begin() + 2), ElementsAre("f4", "f3"));
}

TEST_F(SpriteAnimationTest, StopsResetsAndPausesWithItsNotices) {
    BuildFly("playDirection: Reverse, skipToEndOnStop: true");
    Animation().Reset();
    EXPECT_TRUE(notices->empty());

    Animation().Play();
    Frames(20);
    Animation().Pause();
    Animation().Pause();
    const std::string paused = Frame();
    Wait(0.2f);
    EXPECT_EQ(Frame(), paused);
    Animation().Resume();
    Frames();
    EXPECT_NE(Frame(), paused) << "the clock went on";
    // A change of direction while playing stops the animation and starts it anew, so it shows the
    // first frame of the new direction at once.
    Animation().SetDirection(zdPlayDirection::Forward);
    EXPECT_EQ(Frame(), "f0");
    Animation().SetDirection(zdPlayDirection::Reverse);
    Frames(10);
    Animation().Stop();
    EXPECT_EQ(Frame(), "f4") << "the last frame, even in reverse";
    Animation().Play();
    Animation().Reset();
    EXPECT_EQ(Frame(), "f0");
    EXPECT_FALSE(Animation().IsPlaying());
    // Pausing twice tells twice. The two pairs of stopped and started after resumed come from the
    // two changes of direction; then follow Stop, Play and Reset, which ends a running animation
    // without a stopped of its own.
    EXPECT_THAT(*notices, ElementsAre("started", "paused", "paused", "resumed", "stopped", "started", "stopped",
                                      "started", "stopped", "started", "reset"));
}

TEST_F(SpriteAnimationTest, AutoRunsOnceAndRefusesABadTarget) {
    BuildFly("autoStart: true");
    EXPECT_TRUE(Animation().IsPlaying());
    // A length of zero is raised to the shortest one allowed.
    Animation().SetLength(0);
    EXPECT_EQ(Animation().Length(), zdSpriteAnimation::SHORTEST_LENGTH);
    // The automatic start counts once: the frames after a stop do not set the animation going
    // again.
    Animation().Stop();
    Frames(3);
    EXPECT_FALSE(Animation().IsPlaying());

    Animation().Play();
    GetObject("Fly").SetActive(false);
    EXPECT_FALSE(Animation().IsPlaying()) << "its frames end with the object";
    GetObject("Fly").SetActive(true);

    Animation().SetTarget({});
    EXPECT_THROW(Animation().Play(), std::invalid_argument);
    Animation().SetTarget({.Component = &Get<zdSprite>("Fly"), .MemberName = "Nothing"});
    // The message is checked as well as the type, which EXPECT_THROW cannot do; ADD_FAILURE covers
    // a Play that returns.
    try {
        Animation().Play();
        ADD_FAILURE();
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("Invalid property binding configuration on Screen\\Fly - "));
    }
    EXPECT_THROW(zdSpriteAnimation::SetProperty(nullptr, "SpriteName", "f1"), std::invalid_argument);
    // The name exists on the sprite but is a notification, which takes no frame name.
    EXPECT_THROW(zdSpriteAnimation::SetProperty(&Get<zdSprite>("Fly"), "SpriteNameChanged", "f1"),
                 std::invalid_argument);
    // The first letter's case does not matter: spriteName finds SpriteName.
    zdSpriteAnimation::SetProperty(&Get<zdSprite>("Fly"), "spriteName", "f3");
    EXPECT_EQ(Frame(), "f3");
}

}  // namespace
