// The shipped houses as places to run in: closed all round, and every place where an item may lie within reach of a
// floor that the parent can walk to from where it starts, near enough that a tap there takes the item.
#include <numbers>
#include <set>

#include "data/items/Item.h"
#include "engine/content/Assets.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "scavenge/player/PlayerInteraction.h"
#include "scavenge/player/PlayerInventory.h"
#include "scavenge/player/ScavengePlayer.h"
#include "scavenge/run/Spawner.h"
#include "tests/scavenge/player/Steering.h"
#include "tests/scavenge/support/HouseMap.h"
#include "tests/scavenge/support/RunTest.h"

using namespace engine;

namespace {

using Cell = HouseMap::Cell;

class HouseTest : public RunTest {
protected:
    /// A full run of `gameTime` seconds without items of its own, after a preparation of three.
    void ChooseGame(int gameTime = 60) {
        WriteContent("resources/Setups/Test/Run.yaml", fmt::format(R"(type: GameSetup
_gameType: FULL
_prepareTime: 3
_gameTime: {}
_levelData: {{_playerTemplate: "template:Player/Dad"}}
)",
                                                                   gameTime));
        Session().SetSetup(Assets::Load<GameSetup>("Setups/Test/Run", Sharing::Fresh));
    }
};

}  // namespace

TEST_F(HouseTest, EveryHouseIsClosedAndEveryPlaceForAnItemCanBeReached) {
    for (const char* house : {"house_1", "house_2", "house_3"}) {
        ChooseGame();
        LoadScene(house);  // without a flow nothing is placed, and every point is still there
        const Object& lawn = GetObject("House/Lawn");
        const HouseMap map(Scene::Find<ScavengePlayer>()->GetTransform().Position(), lawn);
        const std::set<Cell>& walkable = map.Walkable();
        EXPECT_GT(walkable.size(), 400u) << house;
        for (const Cell& cell : walkable) {
            EXPECT_NE(HouseMap::FloorAt(cell), &lawn)
                << house << " lets the parent out at " << HouseMap::Middle(cell).x << ", " << HouseMap::Middle(cell).z;
        }

        const std::vector<Object*> points = Scene::FindAllTagged("SpawnPoint");
        EXPECT_GT(points.size(), 20u) << house;
        for (const Object* point : points) {
            const Vec3 at = point->GetTransform().Position();
            const bool reached =
                std::ranges::any_of(walkable, [&](const Cell& cell) { return HouseMap::Reaches(cell, at); });
            EXPECT_TRUE(reached) << house << ": " << point->Path() << " at " << at.x << ", " << at.y << ", " << at.z;
        }
    }
}

TEST_F(HouseTest, EverythingDrawnInTheHousesAndTheDrillIsOnALayerThatTheParentsCameraDraws) {
    const LayerMask screens = LayerMask::Of({Layer::Interface, Layer::Gui, Layer::GuiOverlay, Layer::GuiTop});
    for (const char* house : {"house_1", "house_2", "house_3", "tutorial"}) {
        ChooseGame();
        if (house == std::string_view("tutorial"))
            Session().SetSetup(Assets::Load<GameSetup>("Setups/Tutorial/Tutorial"));
        Session().SetCharacter(ECharacter::DAD);
        LoadScene(house);
        const Object* eye = Scene::FindTagged("MainCamera");
        ASSERT_NE(eye, nullptr) << house;
        const LayerMask seen = eye->Find<Camera>()->Layers();
        for (const Drawable* drawable : Scene::FindAll<Drawable>(Search::IncludeInactive)) {
            const Layer layer = drawable->GetObject().GetLayer();
            if (screens.Contains(layer)) continue;
            EXPECT_TRUE(seen.Contains(layer)) << house << ": " << drawable->GetObject().Path() << " is on the layer "
                                              << EnumName(layer) << ", which the parent's camera leaves out";
        }
    }
}

TEST_F(HouseTest, TheItemOfEverySpawnPointCanBeTakenWhereItLies) {
    for (const char* house : {"house_1", "house_2", "house_3"}) {
        ChooseGame(3600);  // time enough to visit every point
        SkipControlsOverlay(EGameType::FULL);
        LoadScene(house);
        // The points remove themselves in their first frame: note what each would put where before any frame runs.
        struct Place {
            std::string point;
            Vec3 at;
            Quat turn;
            Ref<Object> item;
        };
        std::vector<Place> places;
        for (const Object* point : Scene::FindAllTagged("SpawnPoint")) {
            const Spawner* spawner = point->Find<Spawner>();
            ASSERT_TRUE(spawner && spawner->Template()) << house << ": " << point->Path() << " names no item";
            places.push_back({point->Path(), point->GetTransform().Position(), point->GetTransform().Rotation(),
                              spawner->Template()});
        }
        ASSERT_GT(places.size(), 20u) << house;
        const HouseMap map(Scene::Find<ScavengePlayer>()->GetTransform().Position(), GetObject("House/Lawn"));
        Wait(1.2f + 2.5f + 3);  // the iris, the first tick and the preparation: now the parent may grab

        Object& parent = Scene::Find<ScavengePlayer>()->GetObject();
        PlayerInventory& carried = *parent.Find<PlayerInventory>();
        const PlayerInteraction& interaction = *parent.Find<PlayerInteraction>();
        Steering steering([this] { Frames(); }, [&parent] { return &parent; });
        for (const Place& place : places) {
            SCOPED_TRACE(fmt::format("{}: {} at {}, {}, {}", house, place.point, place.at.x, place.at.y, place.at.z));
            // Stand on the nearest floor that the walk reaches and from which the item is in sight, yet not on top of
            // it, and face it.
            const std::optional<Cell> stand = map.StandFor(place.at);
            if (!stand) {
                ADD_FAILURE() << "no floor within reach";
                continue;
            }
            parent.GetTransform().SetPosition(HouseMap::Middle(*stand));
            Frames(2);
            EXPECT_TRUE(steering.Face(place.at));
            // Then it appears there as the run would put it.
            const Ref<Object> copy = &place.item->Copy(place.at, place.turn);
            const Item* item = copy->Find<Item>();
            ASSERT_TRUE(item) << place.item->Name() << " is no item";
            Wait(0.3f);  // long enough for the parent to see it and aim at it
            // By the hatch the parent hands over whatever it carries without a tap, and with empty hands that takes
            // what it aims at; anywhere else only the tap may take it.
            if (!interaction.IsPlayerNearShelter()) {
                EXPECT_TRUE(carried.IsInventoryEmpty()) << "taken before the tap";
            }
            steering.Tap();
            Wait(1.1f);  // the grab, and the pause after it
            const std::vector<Item*> taken = carried.Items();
            EXPECT_NE(std::ranges::find(taken, item), taken.end())
                << "standing at " << parent.GetTransform().Position().x << ", " << parent.GetTransform().Position().z;
            carried.ResetInventory();
            if (copy) copy->Destroy();
        }
    }
}

TEST_F(HouseTest, RandomSteeringKeepsTheParentInsideAndOnTheMove) {
    // The stick is the left half of the 1280 x 720 screen, the turn the right half; screen pixels from the lower left.
    constexpr Vec2 STICK{200, 200};
    constexpr Vec2 TURN{1080, 200};
    for (const char* house : {"house_1", "house_2", "house_3"}) {
        ChooseGame();
        SkipControlsOverlay(EGameType::FULL);
        LoadScene(house);
        Wait(1.2f + 2.5f + 3);  // the iris, the first tick and the preparation: now it may run
        const Object& lawn = GetObject("House/Lawn");
        Object& runner = Scene::Find<ScavengePlayer>()->GetObject();
        std::set<const Object*> floors;
        float travelled = 0;
        Vec3 last = runner.GetTransform().Position();
        for (int leg = 0; leg < 24; ++leg) {
            // A push of the stick in some direction, now and then a turn, held for a second and a half.
            const float angle = Random::Float(0, 2 * std::numbers::pi_v<float>);
            Input::PostFingerDown(1, STICK);
            Frames();
            Input::PostFingerMove(1, STICK + 70.0f * Vec2(std::cos(angle), std::sin(angle)));
            if (leg % 3 == 0) {
                Input::PostFingerDown(2, TURN);
                Frames();
                Input::PostFingerMove(2, TURN + Vec2(Random::Float(-250, 250), 0));
            }
            for (int frame = 0; frame < 96; ++frame) {
                Frames();
                const Vec3 at = runner.GetTransform().Position();
                travelled += glm::distance(at, last);
                last = at;
                const auto below = Physics::Raycast({at + Vec3(0, 1, 0), {0, -1, 0}}, 3, LayerMask::Of({Layer::Room}));
                ASSERT_TRUE(below) << house << " has no floor at " << at.x << ", " << at.z;
                ASSERT_NE(&below->collider->GetObject(), &lawn) << house << ": out at " << at.x << ", " << at.z;
                floors.insert(&below->collider->GetObject());
            }
            Input::PostFingerUp(1);
            if (leg % 3 == 0) Input::PostFingerUp(2);
            Frames();
        }
        EXPECT_GT(travelled, 40) << house << " held the parent fast";
        EXPECT_GE(floors.size(), 2u) << house << ": the parent never left the first room";
    }
}
