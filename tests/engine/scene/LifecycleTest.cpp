/*
 * Checks which hooks components get, and in what order, while scenes load, objects change
 * activity, parts are destroyed and the game quits. A Tracer on each object appends its object's
 * name and the hook to one shared string. TakeTrace hands that string over and empties it, so an
 * expectation covers just what happened since the last take. Tests mostly load the pair scene,
 * drop the trace of the loading, act, run frames and compare.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/reflection/Reflection.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string trace;

std::string TakeTrace() {
    return std::exchange(trace, "");
}

/// Writes each hook into the trace, and does what a test asks of it there.
struct Tracer : Component {
    static void Describe(TypeBuilder<Tracer>& type) { type.Field("destroysItself", &Tracer::destroysItself); }

    void Note(const char* hook) {
        trace += fmt::format("{}.{} ", GetObject().Name(), hook);
        // The action leaves the map before it runs, so it runs once even if it throws; a hook
        // without an action finds an empty function here.
        if (std::function<void()> action = std::exchange(during[hook], nullptr)) action();
    }

    void OnCreated() override {
        Note("created");
        if (destroysItself) Destroy();
    }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstActivation() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnAppQuit() override { Note("quit"); }

    bool destroysItself = false;
    std::map<std::string, std::function<void()>> during;
};

struct LifecycleTest : WorldTest {
    LifecycleTest() {
        Register<Tracer>();
        trace.clear();
        WriteContent("scenes/pair.yaml", R"(
- name: a
  components: {Tracer: }
  children: [{name: b, components: {Tracer: }}, {name: off, active: false, components: {Tracer: }}]
)");
    }
};

TEST_F(LifecycleTest, ASceneChangeRunsItsHooksInOrder) {
    Tracer& keeper = Object::Create("keeper").Add<Tracer>();
    // Kept and switched off, keeper adds nothing to the trace while scenes change, yet it still
    // hears of the quit.
    keeper.GetObject().KeepAcrossScenes();
    keeper.SetSwitchedOn(false);
    Scene::Loaded().Add(&keeper, [](const std::string& name) { trace += name + " "; });
    TakeTrace();

    LoadScene("pair");
    EXPECT_EQ(TakeTrace(), "a.created a.enabled b.created b.enabled pair a.first b.first ");
    LoadScene("pair");
    // The old scene gets one more whole frame before it is taken down. The scene's name in the
    // trace shows that Loaded is raised after the enabling and before the first activation.
    EXPECT_EQ(TakeTrace(),
              "a.frame b.frame a.late b.late a.disabled b.disabled a.destroyed b.destroyed "
              "a.created a.enabled b.created b.enabled pair a.first b.first ");
    world.Quit();
    EXPECT_EQ(TakeTrace(), "keeper.quit a.quit b.quit ");
}

TEST_F(LifecycleTest, ActivationCreatesAtOnceAndFirstActivationComesOnlyOnce) {
    LoadScene("pair");
    // This switches off the component and not its object, so a drops out of the trace while its
    // children stay active.
    Get<Tracer>("a").SetSwitchedOn(false);
    GetObject("b").SetActive(false);
    TakeTrace();

    // The object was loaded inactive, so its creation happens now, inside the call; b was created
    // with the scene and is just enabled again.
    GetObject("off").SetActive(true);
    GetObject("b").SetActive(true);
    EXPECT_EQ(TakeTrace(), "off.created off.enabled b.enabled ");
    Frames();
    EXPECT_EQ(TakeTrace(), "off.first b.frame off.frame b.late off.late ");
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrame) {
    LoadScene("pair");
    const Ref<Tracer> child = &Get<Tracer>("b");
    Get<Tracer>("a").during["frame"] = [&] {
        child->Destroy();
        GetObject("a").Destroy();
    };
    // The hook of b has run by this time, yet the reference to it still holds; it turns false once
    // the destruction is over.
    Get<Tracer>("a").during["destroyed"] = [&] { EXPECT_TRUE(child); };
    TakeTrace();

    Frames(2);
    EXPECT_EQ(TakeTrace(), "a.frame b.frame a.late b.late b.disabled a.disabled b.destroyed a.destroyed ");
    EXPECT_FALSE(child);
    EXPECT_TRUE(Scene::TopLevel().empty());
}

TEST_F(LifecycleTest, AComponentThatDestroysItselfWhenCreatedIsNeverActivated) {
    Build("[{name: a, components: {Tracer: {destroysItself: true}}}]");
    Frames();
    EXPECT_EQ(TakeTrace(), "a.created a.enabled a.disabled a.destroyed ");
    EXPECT_EQ(GetObject("a").Components().size(), 1u);
}

TEST_F(LifecycleTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    LoadScene("pair");
    Get<Tracer>("b").during["frame"] = [] { throw std::runtime_error("the shelf fell"); };
    TakeTrace();

    LogCapture log;
    Frames();
    // The message carries the object's path and the component's type. In the trace below, b still
    // gets its late hook, so a failure does not switch it off.
    EXPECT_THAT(log.errors, ElementsAre("a/b (Tracer): the shelf fell"));
    EXPECT_EQ(TakeTrace(), "a.frame b.frame a.late b.late ");
}

TEST_F(LifecycleTest, AHeldLoadWaitsAndAMissingSceneLeavesTheOldOne) {
    const auto load = Scene::LoadInBackground("pair");
    load->held = true;
    Frames(5);
    // A held load stops at 0.9 and leaves the current scene in place; after its release one frame
    // completes it.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Scene::Name(), "");
    load->held = false;
    Frames();
    EXPECT_TRUE(load->done);

    LogCapture log;
    LoadScene("nowhere");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("nowhere")));
    EXPECT_EQ(Scene::Name(), "pair");
    EXPECT_TRUE(Scene::Find("a/b"));
    EXPECT_FALSE(Scene::Find("off"));
}

TEST_F(LifecycleTest, ANewParentKeepsTheWorldPlacementAndPassesOnItsActivity) {
    Build(R"([{name: turned, active: false, position: [1, 2, 3], rotation: [0, 90, 0], scale: 2},
              {name: a, position: [5, 2, 3], components: {Tracer: }}])");
    TakeTrace();
    Transform& moved = GetObject("a").GetTransform();
    GetObject("a").SetParent(&GetObject("turned"));

    EXPECT_EQ(TakeTrace(), "a.disabled ");
    // The offset from the parent is (4, 0, 0) in the world; turned back by 90 degrees and halved
    // for the scale it becomes (0, 0, 2).
    EXPECT_LT(glm::distance(moved.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_LT(glm::distance(moved.PointToWorld(RIGHT), Vec3(6, 2, 3)), 1e-5f);
    EXPECT_THROW(GetObject("turned").SetParent(&GetObject("a")), std::logic_error);
}

}  // namespace
