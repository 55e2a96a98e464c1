/*
 * Follows a scene change through the loader in its different modes: automatic, waiting for a fade,
 * waiting for a tap, and skipping the loading scene. Start builds a small world with one loader
 * and empty scenes, and records the loader's events as strings that the tests compare after
 * letting time pass. The last test works on the game's real loading scene instead and measures
 * whether the captions fit inside the opening iris.
 */
#include <gmock/gmock.h>

#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "screens/loading/Loading.h"
#include "tests/screens/support/ScreensTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

class LoadingTest : public ScreensTest {
protected:
    /// A loader of that kind, a loading scene of nothing, and a target scene.
    void Start(std::string_view modes) {
        StartServices();
        WriteContent("scenes/loading.yaml", "[]");
        WriteContent("scenes/target.yaml", "[]");
        Build(std::string("[{name: Loader, components: {Loading: {_loadLevels: [loading], ") + std::string(modes) +
              "}}}]");
        // The scene's name at the moment of the event is part of the record, so "target complete
        // in loading" proves that the report came before the target opened. A report short of full
        // progress would read "partly".
        Loader().OnLoadDone.Add(&Loader(), [this](const std::string& name, float progress, bool complete) {
            done.push_back(name + (complete && progress == 1 ? " complete in " : " partly in ") + Scene::Name());
        });
        Loader().OnLoadReady.Add(&Loader(), [this](const std::string& name, float, bool) { ready.push_back(name); });
    }

    std::vector<std::string> done, ready;
};

TEST_F(LoadingTest, AnAutomaticChangeReportsOnceAfterTheSceneOpens) {
    LogCapture log;
    Start("");
    Loading::GoTo("target");
    Frames(2);
    EXPECT_EQ(Scene::Name(), "loading");
    Wait(3);
    EXPECT_EQ(Scene::Name(), "target");
    // Exactly one entry also means that no partial progress was reported.
    EXPECT_THAT(done, testing::ElementsAre("target complete in target"));
    EXPECT_THAT(log.messages, testing::Contains(testing::StartsWith("Loading time: ")));
}

TEST_F(LoadingTest, AFadeWaitsForTheIrisAndReportsOnceBeforeOpening) {
    LogCapture log;
    Start("_autoLoad: false, _waitForFadeOut: true");
    Loading::GoTo("target");
    Wait(1.3f);
    EXPECT_THAT(done, testing::ElementsAre("target complete in loading"));
    EXPECT_EQ(Scene::Name(), "loading") << "without an iris it waits a moment for the music";
    Wait(3);
    EXPECT_EQ(Scene::Name(), "target");
    // Opening the target adds no second report.
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(LoadingTest, ATapScreenWithoutItsControlsSaysSoAndGoesOn) {
    LogCapture log;
    Start("_autoLoad: false, _waitForFadeOut: false");
    Loading::GoTo("target");
    Wait(4);
    EXPECT_EQ(Scene::Name(), "target");
    // Readiness is announced once even though there is nothing on the screen to show it.
    EXPECT_THAT(ready, testing::ElementsAre("target"));
    EXPECT_THAT(log.errors, testing::ElementsAre("The loading scene has no control tagged \"LoadingProcess\"",
                                                 "The loading scene has no control tagged \"LoadingReady\""));
}

TEST_F(LoadingTest, ASkippedLoadingScreenRaisesNothing) {
    LogCapture log;
    Start("");
    Loading::GoTo("target", true);
    Wait(1);
    EXPECT_EQ(Scene::Name(), "target");
    EXPECT_TRUE(done.empty());

    // Only "loading" is listed in _loadLevels. After another name is given the loader's own reads
    // empty, so GoToLoading(false) below goes straight to the next level.
    Loader().SetLoadingLevelName("elsewhere");
    EXPECT_EQ(Loader().LoadingLevelName(), "");
    Loader().SetNextLevelName("main");
    // Start writes no scene called main, so it has to exist before the change.
    WriteContent("scenes/main.yaml", "[]");
    Loader().GoToLoading(false);
    Wait(1);
    EXPECT_EQ(Scene::Name(), "main") << "with no loading scene every change skips it";
    EXPECT_TRUE(done.empty());
}

TEST_F(LoadingTest, EachPagesCaptionIsWholeInsideTheIrisOnceItIsHalfOpenOnEveryShape) {
    StartGame();
    LoadScene("loading");
    const struct Shape {
        const char* name;
        int width, height;
    } shapes[]{{"16:9", 1920, 1080}, {"4:3", 1440, 1080}, {"21:9", 2520, 1080}};
    for (const char* page : {"Listen", "Gather", "Settle"}) {
        Object& card = GetObject(std::string("Screen/") + page);
        // One page is shown at a time and switched off again at the end of its round.
        card.SetActive(true);
        for (const Shape& shape : shapes) {
            Screen::SetSize(shape.width, shape.height);
            // The layout needs frames to follow the new screen size before anything is measured.
            Frames(2);
            // The iris leaves clear what lies nearer the middle than its radius, in halves of the screen's diagonal.
            const Vec2 middle = Screen::Size() / 2.0f;
            // Gives the distance of an object's farthest corner from the middle, where 1 is a
            // corner of the screen. At 1920 x 1080 the half diagonal is about 1101 pixels, so a
            // corner 440 away reads 0.4. A caption without a placement counts as infinitely far
            // and fails the check.
            const auto farthest = [middle](const Object& object) {
                const std::optional<UiPlacement> placed = Canvas::PlacementOf(object);
                if (!placed) return INFINITY;
                const Rect box = placed->Around(placed->local);
                float far = 0;
                // The farthest point of a rectangle from any other point is one of its corners, so
                // four suffice.
                for (const Vec2& corner : {box.Min(), box.Max(), Vec2(box.x, box.Max().y), Vec2(box.Max().x, box.y)}) {
                    far = std::max(far, glm::distance(corner, middle) / glm::length(middle));
                }
                return far;
            };
            EXPECT_LT(farthest(GetObject(std::string("Screen/") + page + "/Caption")), 0.5f)
                << page << " " << shape.name;
            // The caption has to be whole before the picture is, since the iris uncovers the
            // screen from the middle outwards.
            EXPECT_LT(farthest(GetObject(std::string("Screen/") + page + "/Caption")),
                      farthest(GetObject(std::string("Screen/") + page + "/Picture")))
                << page << " " << shape.name;
        }
        card.SetActive(false);
    }
}

}  // namespace
