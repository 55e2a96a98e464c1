// Every place where a house may put a thing, played at the keys as a newcomer plays: walk over from wherever the
// parent stands, stop a couple of steps short, turn until the thing lies roughly ahead, and press Space once. The one
// press must take it.
#include <gmock/gmock.h>

#include <cmath>
#include <iomanip>
#include <optional>
#include <string>
#include <vector>

#include "data/items/Item.h"
#include "data/session/GameSessionData.h"
#include "data/setups/GameSetup.h"
#include "engine/content/Assets.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "scavenge/player/PlayerInteraction.h"
#include "scavenge/player/PlayerInventory.h"
#include "scavenge/run/GameFlow.h"
#include "tests/play/HousePlay.h"
#include "tests/scavenge/player/Steering.h"
#include "tests/scavenge/support/HouseMap.h"
#include "tests/scavenge/support/Houses.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Driver.h"

using namespace engine;

namespace {

/// How far off the line to the thing a player's aim may be: well inside the parent's sight, which is twice as wide.
constexpr float AIM_OFF_DEGREES = 30;
/// Where a player stops, on the ground from the thing: a few steps short of it, within the parent's reach of five.
constexpr float STOP_SHORT = 4;

/// How far back a player starts who walks straight at a thing.
constexpr float RUN_UP = 4;
/// How many of the things on the floor of each house are walked straight at, besides the family.
constexpr int FLOOR_THINGS = 4;

class TakingPlay : public testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<Driver>(GameOptions{.window = Driver::Offscreen(),
                                                    .dataFolder = data.Path(),
                                                    .seed = 3,
                                                    .calendar = Clock::ParseLocal("2026-06-01T10:20:30"),
                                                    .locale = "en"});
        Service<Renderer>().SetDrawsFrames(false);
        game->Until("main_menu", 40);
    }

    /// A run of the father's in the house, long enough to visit every place, in which the house puts nothing: the
    /// test puts each thing in its place in turn. Returns once the controls are read and the watch runs.
    std::vector<SpawnPlace> EnterEmpty(const char* house) {
        auto setup = std::make_shared<GameSetup>(*Assets::Load<GameSetup>("Setups/Scavenge/Scavenge"));
        SLevelData level = setup->LevelData();
        level.SetFlowData(false);
        setup->SetLevelData(level);
        setup->SetPrepareTime(2);
        setup->SetGameTime(3600);
        GameSessionData::Instance()->SetSetup(setup);
        GameSessionData::Instance()->SetScavengeData(2, 3600);
        GameSessionData::Instance()->SetCharacter(ECharacter::DAD);
        game->Load(house);
        std::vector<SpawnPlace> places = SpawnPlaces();
        // None where the watch does not start.
        if (!ReadTheControls(*game) || !game->WaitFor([] { return Scene::Find<GameFlow>()->GameRunning(); }, 10)) {
            return {};
        }
        return places;
    }

    /// Turns until `at` lies `off` degrees to the side of straight ahead.
    bool FaceRoughly(Steering& steering, Vec3 at, float off) {
        const Vec3 from = Parent()->GetTransform().Position();
        const Vec3 way = at - from;
        const float turn = glm::radians(off);
        const Vec3 aside{way.x * std::cos(turn) + way.z * std::sin(turn), 0,
                         -way.x * std::sin(turn) + way.z * std::cos(turn)};
        return steering.Face(from + aside);
    }

    /// The walkable cell about `RUN_UP` from the thing at `at` from which the body walks straight up to it on free
    /// floor; none where furniture stands in every such way.
    static std::optional<HouseMap::Cell> RunUp(const HouseMap& map, Vec3 at) {
        std::optional<HouseMap::Cell> best;
        float bestOff = HouseMap::STEP;
        for (const HouseMap::Cell& cell : map.Walkable()) {
            const Vec3 from = HouseMap::Middle(cell);
            const Vec3 way{at.x - from.x, 0, at.z - from.z};
            const float length = glm::length(way);
            if (std::abs(length - RUN_UP) >= bestOff) continue;
            const Vec3 along = way / length;
            const Vec3 side = Vec3(along.z, 0, -along.x) * 0.3f;
            bool free = true;
            // Up to where the body would touch the thing.
            for (float walked = 0; free && walked < length - 1; walked += 0.2f) {
                const Vec3 step = from + along * walked;
                for (const Vec3& edge : {step, step + side, step - side}) {
                    free = free && map.Walkable().contains(HouseMap::CellOf(edge));
                }
            }
            if (!free) continue;
            best = cell;
            bestOff = std::abs(length - RUN_UP);
        }
        return best;
    }

    TempFolder data;
    std::unique_ptr<Driver> game;
};

TEST_F(TakingPlay, EveryThingOfEveryHouseIsTakenByOnePressOfSpace) {
    for (const char* house : {"house_1", "house_2", "house_3"}) {
        const std::vector<SpawnPlace> places = EnterEmpty(house);
        ASSERT_GT(places.size(), 20u) << house;

        HouseWalker walker(*game, Steering::Hands::Keys);
        Steering steering([this] { game->Frames(1); }, &Parent);
        const HouseMap map(Parent()->GetTransform().Position(), *Scene::Find("House/Lawn"));
        PlayerInventory& carried = *Parent()->Find<PlayerInventory>();
        const PlayerInteraction& reach = *Parent()->Find<PlayerInteraction>();
        int taken = 0;
        float off = AIM_OFF_DEGREES;
        for (const SpawnPlace& place : places) {
            SCOPED_TRACE(fmt::format("{}: {} at {:.2f}, {:.2f}, {:.2f}", house, place.point, place.at.x, place.at.y,
                                     place.at.z));
            const Ref<Object> copy = &place.thing->Copy(place.at, place.turn);
            const Item* thing = copy->Find<Item>();
            ASSERT_TRUE(thing);
            const std::optional<HouseMap::Cell> stand = map.StandAbout(place.at, STOP_SHORT);
            ASSERT_TRUE(stand) << "no floor within reach";
            // Furniture may hold the body short of the very place, where the map saw room: near enough is enough.
            const bool walked = walker.WalkTo(*stand);
            off = -off;
            EXPECT_TRUE(FaceRoughly(steering, place.at, off)) << "cannot turn there";
            // A player presses once the thing glows as the target.
            game->Frames(3);
            const bool glows = reach.CurrentTarget() == thing;
            steering.Tap();
            const bool took = game->WaitFor([&] { return !copy->IsActive(); }, 1);
            const Vec3 stood = Parent()->GetTransform().Position();
            EXPECT_TRUE(took) << (glows ? "it glowed" : "it never glowed") << ", standing at " << stood.x << ", "
                              << stood.z << (walked ? "" : ", short of the place to stand,") << " facing "
                              << Parent()->GetTransform().Angles().y;
            taken += took;
            game->Wait(1.1);  // the hands are busy for a moment after a take
            carried.ResetInventory();
            if (copy) copy->Destroy();
            game->Frames(2);
        }
        EXPECT_EQ(taken, std::ssize(places)) << house;
    }
}

TEST_F(TakingPlay, EveryOneOfTheFamilyAndAThingOnTheFloorWalkedStraightIntoIsTakenByOnePressOfSpace) {
    for (const char* house : {"house_1", "house_2", "house_3"}) {
        const std::vector<SpawnPlace> places = EnterEmpty(house);
        ASSERT_FALSE(places.empty()) << house;

        HouseWalker walker(*game, Steering::Hands::Keys);
        Steering steering([this] { game->Frames(1); }, &Parent);
        const HouseMap map(Parent()->GetTransform().Position(), *Scene::Find("House/Lawn"));
        PlayerInventory& carried = *Parent()->Find<PlayerInventory>();
        const PlayerInteraction& reach = *Parent()->Find<PlayerInteraction>();
        int family = 0, floor = 0;
        for (const SpawnPlace& place : places) {
            const bool isFamily = place.thing->Find<Item>()->IsCharacter();
            if (!isFamily && (floor == FLOOR_THINGS || place.at.y > 0.2f)) continue;
            const std::optional<HouseMap::Cell> start = RunUp(map, place.at);
            if (!isFamily && !start) continue;
            SCOPED_TRACE(fmt::format("{}: {} at {:.2f}, {:.2f}", house, place.point, place.at.x, place.at.z));
            ASSERT_TRUE(start) << "no free run-up to one of the family";
            (isFamily ? family : floor) += 1;

            // The thing is put there once the parent stands back, lest it stand in the way there.
            EXPECT_TRUE(walker.WalkTo(*start))
                << "cannot get to the run-up at " << HouseMap::Middle(*start).x << ", " << HouseMap::Middle(*start).z
                << ", stopped at " << Parent()->GetTransform().Position().x << ", "
                << Parent()->GetTransform().Position().z;
            const Ref<Object> copy = &place.thing->Copy(place.at, place.turn);
            EXPECT_TRUE(steering.Face(place.at)) << "cannot turn there";
            // Well past the time that it takes to get there, even at a walk.
            steering.Ahead(RUN_UP / 2);
            const float off = reach.GetAngleTo(*copy);
            steering.Tap();
            const bool took = game->WaitFor([&] { return !copy->IsActive(); }, 1);
            const Vec3 stood = Parent()->GetTransform().Position();
            EXPECT_TRUE(took) << "the parent " << std::fixed << std::setprecision(2)
                              << std::hypot(stood.x - place.at.x, stood.z - place.at.z) << " from it, at " << stood.x
                              << ", " << stood.z << ", facing " << off << " degrees off it";
            game->Wait(1.1);  // the hands are busy for a moment after a take
            carried.ResetInventory();
            if (copy) copy->Destroy();
            game->Frames(2);
        }
        EXPECT_GT(family, 0) << house;
        EXPECT_EQ(floor, FLOOR_THINGS) << house;
    }
}

}  // namespace
