// Every place where a house may put a thing, played at the keys as a newcomer plays: walk over from wherever the
// parent stands, stop a couple of steps short, turn until the thing lies roughly ahead, and press Space once. The one
// press must take it.
#include <gmock/gmock.h>

#include <cmath>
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
    /// test puts each thing in its place in turn.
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
        return SpawnPlaces();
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

    TempFolder data;
    std::unique_ptr<Driver> game;
};

TEST_F(TakingPlay, EveryThingOfEveryHouseIsTakenByOnePressOfSpace) {
    for (const char* house : {"house_1", "house_2", "house_3"}) {
        const std::vector<SpawnPlace> places = EnterEmpty(house);
        ASSERT_GT(places.size(), 20u) << house;
        ASSERT_TRUE(ReadTheControls(*game)) << house;
        ASSERT_TRUE(game->WaitFor([] { return Scene::Find<GameFlow>()->GameRunning(); }, 10)) << house;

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

}  // namespace
