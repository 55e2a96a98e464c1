// The shipped houses as places to run in: closed all round, and every place where an item may lie within reach of a
// floor that the parent can walk to from where it starts, near enough that a tap there takes the item.
#include <gmock/gmock.h>

#include <numbers>
#include <set>

#include <nlohmann/json.hpp>

#include "data/items/Item.h"
#include "engine/content/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "scavenge/player/PlayerInteraction.h"
#include "scavenge/player/PlayerInventory.h"
#include "scavenge/player/ScavengePlayer.h"
#include "scavenge/run/Shelter.h"
#include "scavenge/run/Watch.h"
#include "tests/scavenge/player/Steering.h"
#include "tests/scavenge/support/HouseMap.h"
#include "tests/scavenge/support/Houses.h"
#include "tests/scavenge/support/RunTest.h"
#include "tools/allocations/Allocations.h"
#include "tools/drive/Probe.h"

using namespace engine;

namespace {

using Cell = HouseMap::Cell;

using HouseTest = RunTest;

}  // namespace

TEST_F(HouseTest, EveryHouseIsClosedAndEveryPlaceForAnItemCanBeReached) {
    for (const char* house : {"house_1", "house_2", "house_3"}) {
        ChooseFullRun();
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
        ChooseFullRun();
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
        ChooseFullRun(3600);  // time enough to visit every point
        SkipControlsOverlay(EGameType::FULL);
        LoadScene(house);
        // Every point names what it would put there.
        const std::vector<SpawnPlace> places = SpawnPlaces();
        ASSERT_EQ(places.size(), Scene::FindAllTagged("SpawnPoint").size()) << house << ": a point names no item";
        ASSERT_GT(places.size(), 20u) << house;
        const HouseMap map(Scene::Find<ScavengePlayer>()->GetTransform().Position(), GetObject("House/Lawn"));
        Wait(1.2f + 2.5f + 3);  // the iris, the first tick and the preparation: now the parent may grab

        Object& parent = Scene::Find<ScavengePlayer>()->GetObject();
        PlayerInventory& carried = *parent.Find<PlayerInventory>();
        const PlayerInteraction& interaction = *parent.Find<PlayerInteraction>();
        Steering steering([this] { Frames(); }, [&parent] { return &parent; });
        for (const SpawnPlace& place : places) {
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
            const Ref<Object> copy = &place.thing->Copy(place.at, place.turn);
            const Item* item = copy->Find<Item>();
            ASSERT_TRUE(item) << place.thing->Name() << " is no item";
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
        ChooseFullRun();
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

TEST_F(HouseTest, FurnitureLeavesRoomBeforeEveryDoorway) {
    // On either side of a doorway a lane a little wider than the opening stays free of fixed furniture, deep enough for
    // the parent to come straight through and turn, so that no counter, bed or armchair catches a shoulder.
    constexpr float HALF_LANE = 1.26f + 0.2f;  // the opening's half, and room for a shoulder
    constexpr float LANE_DEPTH = 1.2f;         // from the middle of the wall
    for (const char* house : {"house_1", "house_2", "house_3"}) {
        ChooseFullRun();
        LoadScene(house);
        for (const Object* doorway : Scene::AllObjects()) {
            if (doorway->Name() != "Doorway" && doorway->Name() != "OpenDoor") continue;
            const Transform& place = doorway->GetTransform();
            for (const float side : {1.0f, -1.0f}) {
                const Solid lane{.center = place.Position() + place.Forward() * (side * LANE_DEPTH / 2) + UP,
                                 .rotation = place.Rotation(),
                                 .halfSize = {HALF_LANE, 0.9f, LANE_DEPTH / 2 - 0.2f}};
                for (const Collider* collider : Scene::FindAll<Collider>()) {
                    const Object& owner = collider->GetObject();
                    if (collider->IsTrigger() || owner.GetLayer() != Layer::Prop || collider->Body()) continue;
                    EXPECT_FALSE(lane.Overlaps(collider->WorldSolid()))
                        << house << ": " << owner.Path() << " stands before the doorway at " << place.Position().x
                        << ", " << place.Position().z;
                }
            }
        }
    }
}

TEST_F(HouseTest, TheParentWalksThroughEveryDoorwayWithoutSticking) {
    // Through each doorway from either side, at a walk, as a player walks at the keys: once aiming at a place in the
    // room beyond and turning towards it on the way, from straight on and from either side; and once just holding the
    // key with the body's middle anywhere in the opening, and just beyond its edge, where a shoulder meets the frame
    // and must slide off it into the opening. A snag on the frame, on a wall's end or on furniture by the door shows as
    // a walk much slower than its way is long.
    constexpr float BEFORE = 2.5f;         // metres in front of the doorway where each walk starts
    constexpr float BEYOND = 2.5f;         // and behind it, where it ends
    constexpr float OPENING = 1.2f;        // from the middle of a doorway to where the body's middle still fits
    constexpr float WALK_SPEED = 5;        // metres a second before the siren
    constexpr float SLACK_SECONDS = 0.8f;  // for the start and the turns
    const auto budget = [](float metres) { return metres / WALK_SPEED + SLACK_SECONDS; };
    for (const char* house : {"house_1", "house_2", "house_3"}) {
        ChooseFullRun(60, 3600);  // all of it before the siren, at a walk
        SkipControlsOverlay(EGameType::FULL);
        LoadScene(house);
        Wait(1.2f + 2.5f);  // the iris and the first tick
        Object& parent = Scene::Find<ScavengePlayer>()->GetObject();
        const HouseMap map(parent.GetTransform().Position(), GetObject("House/Lawn"));
        const auto standsFree = [&map](Vec3 at) { return map.Walkable().contains(HouseMap::CellOf(at)); };
        Steering steering([this] { Frames(); }, [&parent] { return &parent; });
        int doorways = 0;
        for (const Object* doorway : Scene::AllObjects()) {
            if (doorway->Name() != "Doorway" && doorway->Name() != "OpenDoor") continue;
            ++doorways;
            const Vec3 middle = doorway->GetTransform().Position();
            for (const float side : {1.0f, -1.0f}) {
                const Vec3 across = doorway->GetTransform().Forward() * side;
                const Vec3 along = doorway->GetTransform().Right();
                const auto from = [&](Vec3 start) {
                    parent.GetTransform().SetPosition(start);
                    Frames(2);
                    return fmt::format("{}: through the doorway at {}, {} from {:.1f}, {:.1f}", house, middle.x,
                                       middle.z, start.x, start.z);
                };
                const auto at = [&parent] {
                    const Vec3 now = parent.GetTransform().Position();
                    return fmt::format("stuck at {:.2f}, {:.2f}", now.x, now.z);
                };
                for (const float offset : {-2.0f, 0.0f, 2.0f}) {
                    for (const float turn : {-1.5f, 0.0f, 1.5f}) {
                        const Vec3 start = middle - across * BEFORE + along * offset;
                        const Vec3 end = middle + across * BEYOND + along * turn;
                        // Only ways that a player would take: aimed through the opening, between free floor.
                        const float crossing = offset + (turn - offset) * BEFORE / (BEFORE + BEYOND);
                        if (std::abs(crossing) > OPENING || !standsFree(start) || !standsFree(end)) continue;
                        SCOPED_TRACE(from(start) + " aiming at the room beyond");
                        ASSERT_TRUE(steering.Face(end));
                        EXPECT_TRUE(steering.WalkTo(end, 0.4f, budget(glm::distance(start, end)))) << at();
                    }
                }
                for (const float offset : {-1.3f, -OPENING, -0.6f, 0.0f, 0.6f, OPENING, 1.3f}) {
                    const Vec3 start = middle - across * BEFORE + along * offset;
                    if (!standsFree(start)) continue;
                    SCOPED_TRACE(from(start) + " straight on");
                    ASSERT_TRUE(steering.Face(start + across * 10.0f));
                    // Through once the whole body is past the wall; what stands further on is another matter.
                    const auto through = [&] {
                        return glm::dot(parent.GetTransform().Position() - middle, across) >= 1;
                    };
                    Input::PostKey(Key::W, true);
                    for (int frame = 0; frame < budget(BEFORE + 1) * 64 && !through(); ++frame) Frames();
                    Input::PostKey(Key::W, false);
                    EXPECT_TRUE(through()) << at();
                }
            }
        }
        EXPECT_GE(doorways, 7) << house;
    }
}

TEST_F(HouseTest, AStillHouseAllocatesNothingOnceTheSirenHasSounded) {
    // The parent stands with its back to the hatch, so that the badge that points to it shows, and every widget of the
    // run's screen is up, from a second after the siren until the watch's last seconds: through its first pulse at 20
    // seconds and its flare at 40. The props keep silent, as an announcement starts a sound and a bubble.
    for (const char* house : {"house_1", "house_2", "house_3"}) {
        ChooseFullRun(60, 2);
        SkipControlsOverlay(EGameType::FULL);
        LoadScene(house);
        Probe::Set("GameFlow._announcerInvokeChance", nlohmann::json(0));
        Wait(1.2f + 2.5f + 2 + 1);  // the iris, the first tick, the preparation and a second of the run
        Object& parent = Scene::Find<ScavengePlayer>()->GetObject();
        const Vec3 away = parent.GetTransform().Position() - Scene::Find<Shelter>()->GetTransform().Position();
        parent.GetTransform().SetAngles({0, glm::degrees(std::atan2(away.x, away.z)), 0});
        Wait(1);
        ASSERT_TRUE(GetObject("Run/Screen/HatchPointer/Badge").IsActiveInScene()) << house;
        const Watch& watch = *Scene::Find<Watch>();
        std::vector<int> secondsLeft;  // at each frame that allocates
        while (watch.TimeLeft() > 5) {
            const std::int64_t before = AllocationCount();
            Frames();
            if (AllocationCount() > before) secondsLeft.push_back(watch.TimeLeft());
        }
        EXPECT_THAT(secondsLeft, testing::IsEmpty()) << house << ": the seconds left on the watch";
    }
}

TEST_F(HouseTest, EveryTurningKeyTurnsTheParentEvenAgainstACounter) {
    // Walked up to the kitchen's counter and held there, the parent turns away from it with either key of each side.
    ChooseFullRun(3600);
    SkipControlsOverlay(EGameType::FULL);
    LoadScene("house_1");
    Wait(1.2f + 2.5f + 3 + 1);
    Object& parent = Scene::Find<ScavengePlayer>()->GetObject();
    const auto yaw = [&parent] { return parent.Find<PlayerMovement>()->TargetRotation(); };
    for (const auto& [key, side] :
         {std::pair{Key::A, -1}, {Key::Q, -1}, {Key::Left, -1}, {Key::D, 1}, {Key::E, 1}, {Key::Right, 1}}) {
        SCOPED_TRACE(EnumName(key));
        parent.GetTransform().SetPosition({-12, 0, 5.6f});
        parent.GetTransform().SetAngles({0, 0, 0});
        Frames(2);
        Input::PostKey(Key::W, true);
        Wait(1);
        const float before = yaw();
        Input::PostKey(key, true);
        Wait(0.5f);
        Input::PostKey(key, false);
        Input::PostKey(Key::W, false);
        EXPECT_GT((yaw() - before) * static_cast<float>(side), 20);
        Wait(0.5f);
    }
}
