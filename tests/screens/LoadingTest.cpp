#include <gmock/gmock.h>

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
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(LoadingTest, ATapScreenWithoutItsControlsSaysSoAndGoesOn) {
    LogCapture log;
    Start("_autoLoad: false, _waitForFadeOut: false");
    Loading::GoTo("target");
    Wait(4);
    EXPECT_EQ(Scene::Name(), "target");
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

    Loader().SetLoadingLevelName("elsewhere");
    EXPECT_EQ(Loader().LoadingLevelName(), "");
    Loader().SetNextLevelName("main");
    WriteContent("scenes/main.yaml", "[]");
    Loader().GoToLoading(false);
    Wait(1);
    EXPECT_EQ(Scene::Name(), "main") << "with no loading scene every change skips it";
    EXPECT_TRUE(done.empty());
}

}  // namespace
