// The controller's rules that a whole run seldom meets: the focus, the announcers' rounds and the restart.
#include "data/items/Item.h"
#include "engine/content/Assets.h"
#include "engine/core/Clock.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "kit/text/sprites/zdSprite.h"
#include "scavenge/player/ScavengePlayer.h"
#include "scavenge/props/Announcer.h"
#include "scavenge/props/DamageEffector.h"
#include "scavenge/run/GameFlow.h"
#include "scavenge/run/HouseGenerator.h"
#include "scavenge/run/Watch.h"
#include "scavenge/tutorial/TutorialHands.h"
#include "screens/loading/CircleFader.h"
#include "screens/pause/PauseMenuControl.h"
#include "tests/scavenge/support/RunTest.h"

using namespace engine;

namespace {

// Runs scenes on setups written to content files, so that each test picks its own type of game and
// times. ChooseGame must come before LoadScene, as the run is started from the session's setup.
// BuildCallers comes after the load, as it replaces the announcers that the house brought; Caller
// then finds one in the scene, and Index gives its place in the controller's list.
class GameFlowTest : public RunTest {
protected:
    /// A run of that type in the cottage, the father playing, with three special supplies and the times given.
    void ChooseGame(EGameType type, int prepareTime, int gameTime, std::string_view stem = "house_", int max = 3) {
        // The doubled braces are fmt's escape and reach the file as single ones. Radio, map and
        // gas mask are the special supplies; the food is an item that no announcer should name.
        WriteContent("resources/Setups/Test/Run.yaml", fmt::format(R"(type: GameSetup
_gameType: {}
_prepareTime: {}
_gameTime: {}
_forcedLevelStem: {}
_forcedLevelMin: 1
_forcedLevelMax: {}
_levelData: {{_flowData: true, _playerTemplate: "template:Player/Dad"}}
levelItems: ["template:Run/Items/Radio:Item", "template:Run/Items/Map:Item", "template:Run/Items/GasMask:Item",
             "template:Run/Items/Food:Item"]
)",
                                                                   EnumName(type), prepareTime, gameTime, stem, max));
        // Each call writes to the same path, so the setup is loaded fresh: a copy shared from an
        // earlier call would still carry that call's values.
        Session().SetSetup(Assets::Load<GameSetup>("Setups/Test/Run", Sharing::Fresh));
        Session().SetCharacter(ECharacter::DAD);
        SkipControlsOverlay(type);
    }

    static GameFlow& Flow() { return *Scene::Find<GameFlow>(); }
    static Announcer& Caller(int index) { return *Scene::Find(fmt::format("Caller{}", index))->Find<Announcer>(); }
    /// The controller's index of a caller: after the house's three.
    static int Index(int caller) { return 3 + caller; }

    /// Announcers that speak for `seconds`; the second can be knocked over. The house's own are taken away first,
    /// and stay in the controller's list ahead of these.
    void BuildCallers(float seconds) {
        // The frame run after this lets the destruction finish, so that the callers built next are
        // the only announcers left in the scene.
        for (Announcer* prop : Scene::FindAll<Announcer>()) prop->GetObject().Destroy();
        Frames();
        Build(fmt::format(R"([
            {{name: Caller0, components: {{Announcer: {{_timeout: {0}}}}}}},
            {{name: Caller1, components: {{Announcer: {{_timeout: {0}}}, DamageEffector: {{_target: .}}}}}},
            {{name: Caller2, components: {{Announcer: {{_timeout: {0}}}}}}}])",
                          seconds));
        // Lets the new components start, so that the controller lists them and the DamageEffector
        // has noted where its target stands. A test may move a caller only after this.
        Frames();
    }
};

}  // namespace

// Losing the focus twice in a row shows that the controller looks at the state first: a bare
// toggle would resume the game on the second call.
TEST_F(GameFlowTest, LosingTheFocusPausesARunningGameOnceAndLeavesAPausedOnePaused) {
    ChooseGame(EGameType::SCAVENGE, 3, 30);
    LoadScene("house_1");
    Wait(1.2f);
    auto& pause = *Scene::Find<PauseMenuControl>();

    Flow().OnAppFocus(false);
    Flow().OnAppFocus(false);
    EXPECT_TRUE(pause.Paused());
    Flow().OnAppFocus(true);
    EXPECT_TRUE(pause.Paused()) << "the player resumes from the menu";

    Flow().OnAppPause(true);
    EXPECT_TRUE(pause.Paused()) << "a paused game stays paused";
    // The toggle resumes the game, so the pause expected below can come only from the calls that
    // follow.
    pause.TogglePause();
    Flow().OnAppPause(false);
    Flow().OnAppPause(true);
    EXPECT_TRUE(pause.Paused());
    pause.TogglePause();
}

TEST_F(GameFlowTest, TheRoundsStartOneAnnouncerEveryTwentySecondsSkipTheSilencedAndStopWithTheRun) {
    // The ring comes 35.5 s after the watch starts, before the second round's start at 40 s.
    ChooseGame(EGameType::SCAVENGE, 3, 30);
    LoadScene("house_1");
    BuildCallers(10);
    Scene::Find("Caller1")->GetTransform().SetPosition({0, 0, 30});  // knocked away
    // About 1.1 s pass before the watch starts, then 19.5 s on the watch, half a second short of
    // the first round at 20 s. The later waits bring it to about 20.5, 31.5 and 40.5 s.
    Wait(1.1f + 19.5f);
    EXPECT_FALSE(Caller(0).Running());
    EXPECT_TRUE(Caller(1).Terminated()) << "silenced by its damage";

    Wait(1);
    EXPECT_TRUE(Caller(0).Running());
    EXPECT_FALSE(Caller(2).Running());
    ASSERT_TRUE(Caller(0).AnnouncedItem());
    EXPECT_TRUE(Caller(0).AnnouncedItem()->SpecialItem());
    // Caller0 started at 20 s and speaks for 10, so it is done at 30 s, while the run still goes
    // on.
    Wait(11);
    EXPECT_TRUE(Caller(0).Terminated());
    EXPECT_FALSE(Caller(0).Running());

    // This passes both the ring at 35.5 s and the 40 s mark. Caller0 has had its turn and Caller1
    // is silenced, so Caller2 is the one that a second round would start.
    Wait(9);
    EXPECT_FALSE(Flow().GameRunning());
    EXPECT_FALSE(Caller(2).Running()) << "no round after the run has ended";
    EXPECT_FALSE(Caller(1).Running());
}

// Calls the controller directly instead of waiting for its rounds. Three special supplies meet
// four callers, so the last finds nothing unreported: it gets null, is terminated without running
// and adds nothing to the reported items.
TEST_F(GameFlowTest, EachAnnouncerNamesAnotherItemAndOneWithNothingLeftSaysNothing) {
    ChooseGame(EGameType::SCAVENGE, 3, 30);
    LoadScene("house_1");
    BuildCallers(5);
    // Built after the other three, it stands last in the controller's list, at Index(3), which is
    // 6.
    Build("[{name: Caller3, components: {Announcer: {_timeout: 5}}}]");
    Frames();

    std::vector<std::string> named;
    for (int i = 0; i < 3; ++i) {
        Item* item = Flow().ActivateAnnouncer(Index(i), true, -1, "");
        ASSERT_TRUE(item) << i;
        named.push_back(item->SurvivalName());
    }
    // Which caller names which item does not matter, so the names are compared in sorted order.
    std::ranges::sort(named);
    EXPECT_EQ(named, (std::vector<std::string>{"gasmask", "map", "radio"}));
    EXPECT_EQ(Flow().ReportedSpecialItems().size(), 3u);

    EXPECT_EQ(Flow().ActivateAnnouncer(Index(3), true, -1, ""), nullptr);
    EXPECT_TRUE(Caller(3).Terminated());
    EXPECT_FALSE(Caller(3).Running());
    EXPECT_EQ(Flow().ReportedSpecialItems().size(), 3u);

    // A destroyed announcer is skipped, and so is an index beyond the list.
    Scene::Find("Caller2")->Destroy();
    Frames();
    EXPECT_EQ(Flow().ActivateAnnouncer(Index(2), true, -1, ""), nullptr);
    EXPECT_EQ(Flow().ActivateAnnouncer(0, true, -1, ""), nullptr) << "the house's own, knocked away";
    // The house's three and these four fill the places 0 to 6, and destroyed ones keep theirs, so
    // Index(4) is 7, the first place past the end.
    EXPECT_EQ(Flow().ActivateAnnouncer(Index(4), true, -1, ""), nullptr);
}

TEST_F(GameFlowTest, AChallengeRestartsInItsOwnHouseAndASetupWithoutAHouseLeavesTheIrisOpen) {
    // An almost empty scene is enough, as only its name is checked after the restart.
    WriteContent("scenes/cellar.yaml", "[{name: Cellar}]");
    // With 1 as both lowest and highest level the stem is the whole name: the restart goes to
    // "cellar", with no number added. The run itself is loaded in house_1, so arriving in the
    // cellar shows that the setup decides, not the current scene.
    ChooseGame(EGameType::CHALLENGE_SCAVENGE, 3, 30, "cellar", 1);
    LoadScene("house_1");
    Wait(1.2f);
    Flow().RestartGame();
    Wait(1.5f);
    EXPECT_EQ(Scene::Name(), "cellar");

    ChooseGame(EGameType::SCAVENGE, 3, 30, "", 1);
    LoadScene("house_1");
    Wait(1.2f);
    // Read once the iris has opened. The restart must not move it at all, so the radius is
    // compared exactly.
    const float open = Scene::Find<CircleFader>()->Radius();
    Flow().RestartGame();
    Wait(1.5f);
    EXPECT_EQ(Scene::Name(), "house_1");
    EXPECT_EQ(Scene::Find<CircleFader>()->Radius(), open);
}

TEST_F(GameFlowTest, TheControlsAreExplainedOnceForEachTypeOfGameAndTheWatchWaitsForThem) {
    ChooseGame(EGameType::SCAVENGE, 3, 30);
    const std::string key = fmt::format("WasTutorialShow.SCAVENGE.{}", Settings::Version);
    // Deleted after ChooseGame, which has the overlay skipped, and before the load, so that the
    // scene finds no record of it.
    Service<Preferences>().Delete(key);
    LoadScene("house_1");
    Wait(3);
    auto& hands = *Scene::Find<TutorialHands>();
    EXPECT_TRUE(hands.IsShow());
    EXPECT_EQ(Scene::Find<Watch>()->TimeLeft(), 0) << "not started";
    hands.Hide();
    Wait(3);
    EXPECT_TRUE(Service<Preferences>().Has(key));
    // A second Preferences on the same file sees what was written to the disk, whereas the service
    // could answer from memory.
    EXPECT_TRUE(Preferences(Service<DataFolder>().File(Preferences::FILE_NAME)).Has(key))
        << "kept on the disk at once, in case the game is not quit cleanly";
    // Preparation and game make 3 + 30 = 33 s. Hiding the hands starts the watch, and its first
    // tick, 2.5 s later, falls within the 3 s waited and leaves 32.
    EXPECT_EQ(Scene::Find<Watch>()->TimeLeft(), 32);

    LoadScene("house_2");
    Wait(3);
    EXPECT_FALSE(Scene::Find<TutorialHands>()->IsShow());
    // With no overlay the watch starts after the iris, about 1.2 s in, so its first tick is due
    // near 3.7 s and all 33 seconds are left at 3 s.
    EXPECT_EQ(Scene::Find<Watch>()->TimeLeft(), 33);
}

TEST_F(GameFlowTest, AnAnnouncementShowsWhatItNamesOverItsPropUntilThePropIsKnockedOrBroken) {
    ChooseGame(EGameType::SCAVENGE, 3, 60);
    LoadScene("house_1");
    Wait(3);
    auto& television = *Scene::Find("Television")->Find<TVAnnouncer>();
    auto& screen = *Scene::Find("Television/Screen")->Find<MeshRenderer>();
    television.Activate(true, "map");
    Frames(2);
    ASSERT_TRUE(television.AnnouncedItem());
    EXPECT_EQ(television.AnnouncedItem()->SurvivalName(), "map");
    Object* bubble = television.Widget();
    ASSERT_TRUE(bubble);
    // The bubble hangs under InGame and not under its prop, so removing the prop does not remove
    // it too; it has to be hidden separately.
    EXPECT_EQ(bubble->Parent(), Scene::Find("InGame"));
    EXPECT_TRUE(bubble->IsActiveInScene());
    EXPECT_EQ(bubble->FindChild("Icon")->Find<zdSprite>()->SpriteName(), "icon_map");
    EXPECT_EQ(screen.Materials()[0]->Name(), "screen_warning");
    EXPECT_TRUE(Sound().IsAudioClipPlaying("AnnounceTelevision1") || Sound().IsAudioClipPlaying("AnnounceTelevision2"));

    // Knocked over, it pops the bubble and goes dark within a look of its damage and a quarter of a second.
    Scene::Find("Television")
        ->GetTransform()
        .SetPosition(Scene::Find("Television")->GetTransform().Position() + Vec3(1, 0, 0));
    Wait(0.9f);
    EXPECT_TRUE(television.Terminated());
    // Popping switches the bubble off without destroying it, so the pointer taken earlier can
    // still be read.
    EXPECT_FALSE(bubble->IsActiveInScene());
    EXPECT_EQ(screen.Materials()[0]->Name(), "screen_off");
    EXPECT_FALSE(Sound().IsAudioClipPlaying("AnnounceTelevision1") ||
                 Sound().IsAudioClipPlaying("AnnounceTelevision2"));

    // A prop that is gone takes its bubble and its sound with it.
    auto& wireless = *Scene::Find("Wireless")->Find<Announcer>();
    wireless.Activate(true, "");
    Frames(2);
    Object* other = wireless.Widget();
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->IsActiveInScene());
    Scene::Find("Wireless")->Destroy();
    Frames(2);
    EXPECT_FALSE(other->IsActiveInScene());
    EXPECT_FALSE(Sound().IsAudioClipPlaying("AnnounceRadio1") || Sound().IsAudioClipPlaying("AnnounceRadio2"));
}

TEST_F(GameFlowTest, AHouseGeneratorBuildsNothingAndTheRunStartsAllTheSame) {
    // Without a flow the level data's ready-made house is placed; with one the scene's own house is furnished.
    for (const bool flow : {false, true}) {
        WriteContent("resources/Setups/Test/Built.yaml", fmt::format(R"(type: GameSetup
_gameType: SCAVENGE
_prepareTime: 3
_levelData: {{_flowData: {}, _housePrefab: "template:House/Houses/Terrace", _playerTemplate: "template:Player/Dad"}}
levelItems: ["template:Run/Items/Radio:Item"]
)",
                                                                     flow));
        Session().SetSetup(Assets::Load<GameSetup>("Setups/Test/Built", Sharing::Fresh));
        SkipControlsOverlay(EGameType::SCAVENGE);
        // The leading comma makes the house a second entry in the scene's list; without a flow the
        // list holds the run alone.
        const std::string house = flow ? ", {name: House, template: House/Houses/Cottage}" : "";
        WriteContent("scenes/built.yaml",
                     "[{name: Run, template: Run/Run, overrides: {Controller: {components: {HouseGenerator: {}}}}}" +
                         house + "]");
        LoadScene("built");
        // Long enough for the iris but well short of the 3 s of preparation, so PreGame must still
        // hold.
        Wait(1.2f);
        EXPECT_EQ(Scene::Find("Terrace") != nullptr, !flow);
        EXPECT_EQ(Scene::Find<HouseGenerator>() != nullptr, flow) << "removed once its house is placed";
        EXPECT_TRUE(Scene::Find<ScavengePlayer>()) << flow;
        EXPECT_TRUE(Flow().PreGame()) << flow;
        // The setup's radio is laid out only when the scene's own house is furnished, so it is
        // absent from the ready-made one.
        EXPECT_EQ(Scene::Find("radio") != nullptr, flow);
    }
}
