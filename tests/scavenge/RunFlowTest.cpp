// Whole runs in the shipped houses, from the session's setup to the request for the shelter scene.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "data/items/Item.h"
#include "data/options/Settings.h"
#include "engine/content/Assets.h"
#include "engine/core/Clock.h"
#include "engine/net/NetworkSettings.h"
#include "engine/ui/UiImage.h"
#include "scavenge/player/PlayerInteraction.h"
#include "scavenge/player/ScavengePlayer.h"
#include "scavenge/run/GameFlow.h"
#include "scavenge/run/ShelterInventory.h"
#include "scavenge/run/Spawner.h"
#include "scavenge/run/Watch.h"
#include "tests/scavenge/support/RunTest.h"
#include "tests/support/TestServer.h"

using namespace engine;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

constexpr const char* HOUSES[] = {"house_1", "house_2", "house_3"};

/// What a full game asks of a house: the family, rations, and the supplies worth the trip.
constexpr const char* LEVEL_ITEMS[] = {"Son",  "Daughter", "Mom",     "Dad",   "Food",     "Food",
                                       "Food", "Water",    "Water",   "Water", "Suitcase", "Radio",
                                       "Axe",  "FirstAid", "GasMask", "Map",   "Torch"};

// ChooseGame must come before LoadScene, because the tests expect the loaded house to follow the
// session's setup and character. The constructor writes a small level_survival scene, so the end
// of a run has somewhere to go; its contents do not matter, since WaitForScene compares just the
// scene's name.
class RunFlowTest : public RunTest {
protected:
    RunFlowTest() { WriteContent("scenes/level_survival.yaml", "[{name: Below}]"); }

    /// A setup of that type with the items above, its times in seconds, and the father playing.
    void ChooseGame(EGameType type, int prepareTime, int gameTime, std::string_view collect = "[]") {
        // Each entry ends in a comma, the last one too. YAML allows a trailing comma in a
        // bracketed list, so no special case is needed.
        std::string items;
        for (const char* item : LEVEL_ITEMS) items += fmt::format("\"template:Run/Items/{}:Item\", ", item);
        // Doubled braces are fmt's escape and come out as single ones. The collect list fills two
        // keys, _collectItems and collectItems, so both must keep taking the same argument.
        WriteContent("resources/Setups/Test/Run.yaml",
                     fmt::format(R"(type: GameSetup
_gameType: {}
_prepareTime: {}
_gameTime: {}
_levelData: {{_flowData: true, _playerTemplate: "template:Player/Dad", _veradineTemplate: "template:Player/Mom"}}
levelItems: [{}]
_collectItems: {}
collectItems: {}
)",
                                 EnumName(type), prepareTime, gameTime, items, collect, collect));
        // The path stays the same while the text behind it changes with each call, and two tests
        // call this in a loop. Sharing::Fresh asks for an asset read anew instead of one that may
        // hold the previous times.
        Session().SetSetup(Assets::Load<GameSetup>("Setups/Test/Run", Sharing::Fresh));
        Session().SetCharacter(ECharacter::DAD);
        SkipControlsOverlay(type);
    }

    static GameFlow& Flow() { return *Scene::Find<GameFlow>(); }
    static Object& Runner() { return Scene::Find<ScavengePlayer>()->GetObject(); }

    // Duplicates stay in the list: three foods in the house give three entries, which lets a
    // caller compare counts as well as kinds.
    static std::vector<std::string> ItemsInHouse() {
        std::vector<std::string> names;
        for (const Item* item : Scene::FindAll<Item>()) names.push_back(item->SurvivalName());
        return names;
    }

    /// Drops two of what lies in the house straight into the shelter, as the parent would.
    static std::vector<std::string> DropSome() {
        // Takes each item whose survival name is food or son, so with LEVEL_ITEMS that makes four:
        // three foods and the son. They skip the parent's arms, so no weight limit applies. The
        // names returned follow the order of the drop, which a caller can compare with the
        // session's list.
        auto& shelter = *Flow().GetShelterInventory();
        std::vector<Ref<Item>> dropped;
        for (Item* item : Scene::FindAll<Item>()) {
            if (item->SurvivalName() == "food" || item->SurvivalName() == "son") dropped.emplace_back(item);
        }
        shelter.DropItems(dropped);
        std::vector<std::string> names;
        for (const auto& item : dropped) names.push_back(item->SurvivalName());
        return names;
    }

    /// Runs until the scene is that one, or fails after `seconds`.
    void WaitForScene(std::string_view name, float seconds) {
        // The limit is counted in simulated frames, not in real time. The ASSERT leaves just this
        // helper when it fails, so the rest of the calling test still runs.
        for (float waited = 0; waited < seconds && Scene::Name() != name; waited += FRAME_SECONDS) Frames();
        ASSERT_EQ(Scene::Name(), name);
    }
};

}  // namespace

// Each house is checked in two steps. Its template is first built alone to count the spawn points,
// then the real scene is loaded to see what was placed. The count has to come first, because no
// point is left once the scene has run its first frame.
TEST_F(RunFlowTest, EachHouseHasMoreSpawnPointsThanItemsAndPlacesEveryItemButThePlayer) {
    for (const char* house : HOUSES) {
        ChooseGame(EGameType::FULL, 3, 10);
        // Counted in the house alone, before any point has removed itself.
        Build(fmt::format("[{{name: Counted, template: House/Houses/{}}}]", house == std::string("house_1") ? "Cottage"
                                                                            : house == std::string("house_2")
                                                                                ? "Terrace"
                                                                                : "Farmhouse"));
        // Spawn points are counted by the survival name of the item in their template, so they can
        // be compared with the setup's items by name.
        std::map<std::string, int> points;
        for (Object* point : Scene::FindAllTagged("SpawnPoint")) {
            ++points[point->Find<Spawner>()->Template()->Find<Item>()->SurvivalName()];
        }
        std::map<std::string, int> wanted;
        for (const Ref<Item>& item : Session().Setup()->LevelItems()) ++wanted[item->SurvivalName()];
        // A name without any point reads as 0 from the map and fails. Comparing with count - 1
        // means "at least as many": for three foods, three points pass and two fail.
        for (const auto& [name, count] : wanted)
            EXPECT_GT(points[name], count - 1) << house << " lacks places for " << name;
        // LEVEL_ITEMS has 17 entries, so a house needs 18 points or more. Some then stay unused in
        // each run.
        EXPECT_GT(static_cast<int>(Scene::FindAllTagged("SpawnPoint").size()), static_cast<int>(std::size(LEVEL_ITEMS)))
            << house;
        GetObject("Counted").Destroy();
        Frames();

        LoadScene(house);
        Frames();
        // Read from the setup after the load and compared without regard to order, but with
        // duplicates counted. A missing second water would fail as surely as a missing radio.
        std::vector<std::string> expected;
        for (const Ref<Item>& item : Session().Setup()->LevelItems()) expected.push_back(item->SurvivalName());
        EXPECT_THAT(ItemsInHouse(), UnorderedElementsAreArray(expected)) << house;
        EXPECT_EQ(std::ranges::count(ItemsInHouse(), "dad"), 0) << "the father plays";
        EXPECT_TRUE(Scene::FindAllTagged("SpawnPoint").empty()) << "the points left over remove themselves";
        EXPECT_EQ(Scene::FindAll<ScavengePlayer>().size(), 1u);
        EXPECT_TRUE(Flow().PreGame());
    }
}

// The preparation of 3 s and the game of 5 s give the watch 8 s to count. The player is never
// moved to the hatch, so the run ends in ducking, and the shelter's contents come from DropSome
// alone.
TEST_F(RunFlowTest, APlayerAwayFromTheHatchDucksAndOnlyWhatWasDroppedReachesTheShelter) {
    ChooseGame(EGameType::FULL, 3, 5);
    LoadScene("house_1");
    Wait(1.2f);  // the iris
    ASSERT_EQ(Scene::Find<Watch>()->TimeLeft(), 8) << "ticking";
    // The watch first ticks 2.5 s after its start and then once a second. Three more ticks bring
    // the time left from 7 to 4, and that fourth tick starts the game.
    Wait(2.5f + 3);
    EXPECT_TRUE(Flow().GameRunning());
    const std::vector<std::string> dropped = DropSome();

    // The last tick comes at 2.5 + 3 + 4 s, the ring a second later; then the ending takes its 6.55 s.
    int ended = 0;
    Flow().LevelEnd.Add(&Flow(), [&ended] { ++ended; });
    // The last tick has come by now, yet the game still runs: it stops with the ring, a second
    // later. The next wait of 1.2 s steps over that ring.
    Wait(4);
    EXPECT_TRUE(Flow().GameRunning());
    Wait(1.2f);
    EXPECT_FALSE(Flow().GameRunning());
    WaitForScene("level_survival", 15);
    EXPECT_EQ(ended, 1);

    EXPECT_FALSE(Session().GotToBunker());
    EXPECT_FALSE(Session().Alive());
    // The order has to match too, since both sides are plain vectors.
    EXPECT_EQ(Session().CollectedItems(), dropped);
    // Four and not five, because the time runs from the tick that starts the game, at 2.5 + 3 =
    // 5.5 s, to the last tick, at 9.5 s.
    EXPECT_NEAR(Session().ScavengeFinishedTime(), 4, 0.1f);
    EXPECT_EQ(Player().GetRecord<int>("PerishedScavenge"), 1);
    // The son came down with the soup, and he counts as one of the items.
    ASSERT_THAT(dropped, testing::Contains("son"));
    const int items = static_cast<int>(dropped.size());
    // This is the one run on record, so the total and the most have the same value.
    EXPECT_EQ(Player().GetRecord<int>("TotalItemsCollected"), items);
    EXPECT_EQ(Player().GetRecord<int>("MostItemsCollected"), items);
    // After fmt has halved the braces, the pattern allows anything but a closing brace between the
    // event's name and its values, which keeps the match within one event. A missing log reads as
    // empty text and fails the match.
    EXPECT_THAT(
        ReadData("analytics.log").value_or(""),
        testing::ContainsRegex(fmt::format(R"("event":"ItemsCollected",[^}}]*"values":\{{"value":{}\}})", items)));
    EXPECT_TRUE(Player().IsAchievementUnlocked("ACH_NOT_MADE_IT"));
}

// Where the player stands when the time runs out decides the ending. This is the counterpart of
// the run above: at the hatch the parent gets to the bunker alive.
TEST_F(RunFlowTest, APlayerAtTheHatchJumpsInWithWhatItCarries) {
    ChooseGame(EGameType::SCAVENGE, 2, 4);
    LoadScene("house_2");
    // With 2 s of preparation the game starts 4.5 s after the watch does, so by now it is running
    // and the player can be put at the hatch.
    Wait(1.2f + 2.5f + 2);
    const Vec3 jump = Scene::FindTagged("JumpPoint")->GetTransform().Position();
    Runner().GetTransform().SetPosition(jump);
    // A few frames let the interaction notice the new place. The check that follows keeps a
    // misplaced jump point from showing up later as a wrong ending.
    Frames(4);
    ASSERT_TRUE(Flow().GetPlayerInteraction()->IsPlayerNearShelter());
    WaitForScene("level_survival", 20);
    EXPECT_TRUE(Session().GotToBunker());
    EXPECT_TRUE(Session().Alive());
    EXPECT_EQ(Player().GetRecord<int>("SurvivedScavenge"), 1);
    EXPECT_TRUE(Player().IsAchievementUnlocked("ACH_MADE_IT"));
}

// Termination needs two things, an empty list and a player near the hatch. This test meets the
// second one alone, then the first one alone, and at last both.
TEST_F(RunFlowTest, AChallengeEndsAtTheNextTickOnceEverythingIsFetchedAndThePlayerReachesTheHatch) {
    ChooseGame(EGameType::CHALLENGE_SCAVENGE, 2, 30, R"(["template:Run/Items/Radio:Item"])");
    LoadScene("house_3");
    Wait(1.2f + 2.5f + 2 + 1);
    ASSERT_TRUE(Flow().GameRunning());
    // Checked before it is dereferenced in the next line, as there may be no list at all.
    ASSERT_TRUE(Flow().ItemsToCollect());
    EXPECT_EQ(Flow().ItemsToCollect()->size(), 1u);

    // Near the hatch with the radio still in the house: nothing happens.
    const Vec3 jump = Scene::FindTagged("JumpPoint")->GetTransform().Position();
    Runner().GetTransform().SetPosition(jump);
    // Longer than the second between two ticks, so at least one tick has seen the player at the
    // hatch with the radio still wanted.
    Wait(1.5f);
    EXPECT_FALSE(Flow().Terminated());

    // The player must be away while the radio is reported; by the hatch the report itself would
    // end the game, as the next test shows. The half second lets the move be noticed.
    Runner().GetTransform().SetPosition(jump + Vec3(6, 0, 0));
    Wait(0.5f);
    Flow().ReportCollectedItem(*Scene::Find("radio")->Find<Item>());
    EXPECT_TRUE(Flow().ItemsToCollect()->empty());
    Runner().GetTransform().SetPosition(jump);
    // One tick is certain to fall within 1.1 s, and the ring follows within the next 1.1 s.
    Wait(1.1f);
    EXPECT_TRUE(Flow().Terminated());
    Wait(1.1f);
    EXPECT_FALSE(Flow().GameRunning()) << "rung a second after the tick that saw it";
    // A game that ran its full 30 s would record about 29, so a value below 10 shows that it was
    // cut short.
    EXPECT_LT(Session().ScavengeFinishedTime(), 10);
    WaitForScene("level_survival", 15);
    EXPECT_TRUE(Session().GotToBunker());
}

// The two conditions come in the opposite order here: the player waits at the hatch first and the
// radio is reported last. No frame runs between the report and the check, so the report itself has
// to end the game.
TEST_F(RunFlowTest, AChallengeWhoseLastThingIsTakenByTheHatchEndsThereToo) {
    ChooseGame(EGameType::CHALLENGE_SCAVENGE, 2, 30, R"(["template:Run/Items/Radio:Item"])");
    LoadScene("house_3");
    Wait(1.2f + 2.5f + 2 + 1);
    Runner().GetTransform().SetPosition(Scene::FindTagged("JumpPoint")->GetTransform().Position());
    Wait(0.5f);
    ASSERT_TRUE(Flow().GetPlayerInteraction()->IsPlayerNearShelter());
    ASSERT_FALSE(Flow().Terminated());

    Flow().ReportCollectedItem(*Scene::Find("radio")->Find<Item>());
    EXPECT_TRUE(Flow().Terminated()) << "without leaving the hatch and coming back";
    WaitForScene("level_survival", 15);
    EXPECT_TRUE(Session().GotToBunker());
}

TEST_F(RunFlowTest, WithLoggingOnTheRunIsPostedWhenTheScreenTurnsWhite) {
    const TestServer server(TestServer::Kind::Http);
    // The server's address and the logging option are both set before the house loads, so the
    // run's data goes to the local test server.
    Service<NetworkSettings>().telemetryServer = server.Address();
    Options().SetDataLogging(true);
    ChooseGame(EGameType::SCAVENGE, 1, 2);
    LoadScene("house_1");
    int ended = 0;
    Flow().LevelEnd.Add(&Flow(), [&ended] { ++ended; });
    // At most 64 * 20 = 1280 frames, twenty seconds of play, and fewer if LevelEnd comes sooner.
    for (int frame = 0; frame < 64 * 20 && ended == 0; ++frame) Frames();
    EXPECT_EQ(ended, 1);
    // The post travels over a real connection and may arrive some frames after LevelEnd, so frames
    // go on until the server has something.
    EXPECT_TRUE(FramesUntil([&server] { return !server.Received().empty(); }));
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    // The log is the third part of the post. With fewer parts, at() throws and fails the test
    // instead of reading past the end.
    EXPECT_EQ(received[0].path, "/dataupload.php");
    // The house's items, and a track of the parent sampled ten times a second.
    const std::string& log = received[0].parts.at(2).bytes;
    EXPECT_NE(log.find(";1;SCAVENGE;"), std::string::npos) << log.substr(0, 80);
    EXPECT_NE(log.find(";radio;"), std::string::npos);
}

TEST_F(RunFlowTest, WithFlashesSwitchedOffTheEndOfARunDarkensTheScreenWhereItWouldTurnWhite) {
    // Both settings go through the same run, each in a freshly loaded house with its own count of
    // endings, so the option is the one difference between them.
    for (const bool flashes : {true, false}) {
        SCOPED_TRACE(flashes ? "flashes on" : "flashes off");
        Options().SetDisableFlashes(!flashes);
        ChooseGame(EGameType::FULL, 1, 2);
        LoadScene("house_1");
        int ended = 0;
        Flow().LevelEnd.Add(&Flow(), [&ended] { ++ended; });
        for (int frame = 0; frame < 64 * 20 && !ended; ++frame) Frames();
        ASSERT_EQ(ended, 1);
        Wait(2);  // the layer's tint is white all over now
        // Looked up after the wait, in the scene that is ending. The layer is nearly opaque under
        // either setting; what the option changes is the sprite.
        const UiImage& layer = Get<UiImage>("Run/Ending/Obscurer");
        ASSERT_GT(layer.GetColor().a, 0.9f);
        // The blast's own light where flashes are allowed, a plain dusk where they are not.
        ASSERT_NE(layer.GetSprite(), nullptr);
        EXPECT_EQ(layer.SpriteName(), flashes ? "flash" : "ending_calm");
    }
}
