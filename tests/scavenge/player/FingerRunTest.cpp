/*
 * Plays a whole run in the first house with touch input alone, from closing the controls overlay
 * to the shelter scene. The steering walks, turns and taps through the fixture's Step, which
 * advances one frame and notes each new thing in the parent's arms. At the end these notes are
 * compared with what the session says was collected.
 */
#include <algorithm>

#include "data/items/Item.h"
#include "engine/content/Assets.h"
#include "engine/scene/Scene.h"
#include "scavenge/player/ScavengePlayer.h"
#include "tests/scavenge/player/PlayerTest.h"
#include "tests/scavenge/player/Steering.h"
#include "tests/scavenge/support/Houses.h"

using namespace engine;

namespace {

/// The OK of the controls overlay on a 1280 x 720 screen.
constexpr Vec2 OVERLAY_OK{640, 140};

class FingerRunTest : public PlayerTest, protected Cottage {
protected:
    FingerRunTest() {
        WriteContent("scenes/level_survival.yaml", "[]");  // where every run goes on to
        Session().SetSetup(Assets::Load<GameSetup>("Setups/Scavenge/Scavenge"));
        Session().SetCharacter(ECharacter::DAD);
        LoadScene("house_1");
    }

    // Looked up anew on each call, since the player goes away with the house; the result is null
    // when there is none.
    static Object* ThePlayer() {
        ScavengePlayer* player = Scene::Find<ScavengePlayer>();
        return player ? &player->GetObject() : nullptr;
    }

    // Success is read from the item itself, which turns inactive once the hand has taken it. A
    // walk or turn that fails uses up one of the four attempts. The 52 frames after the tap give
    // the grab time to finish before the item is looked at again.
    bool Fetch(Item& item) {
        const Vec3 at = item.GetTransform().Position();
        for (int attempt = 0; attempt < 4 && item.GetObject().IsActive(); ++attempt) {
            if (!steering.WalkTo(at, 1.4f) || !steering.Face(at)) continue;
            for (int frame = 0; frame < 6; ++frame) Step();
            steering.Tap();
            for (int frame = 0; frame < 52; ++frame) Step();
        }
        return !item.GetObject().IsActive();
    }

    /// One frame, noting what the parent picks up. Standing at the hatch with empty arms picks up whatever is in reach
    /// by itself, and that goes down too.
    void Step() {
        // The frame may change the scene, so the player is looked up after it and may be missing.
        // A pickup counts when the last item differs from the one of the frame before; lastAdded
        // is only compared, never dereferenced, so it may outlive its item.
        Frames();
        const ScavengePlayer* player = Scene::Find<ScavengePlayer>();
        const Item* added = player ? player->GetObject().Find<PlayerInventory>()->LastItemAdded() : nullptr;
        if (added && added != lastAdded) pickedUp.push_back(added->SurvivalName());
        lastAdded = added;
    }

    std::vector<std::string> pickedUp;
    const Item* lastAdded = nullptr;
    // Takes Step as its way to pass a frame, so things picked up while walking are noted as well.
    Steering steering{[this] { Step(); }, &FingerRunTest::ThePlayer, Steering::Hands::Fingers};
};

TEST_F(FingerRunTest, FingersFetchThingsDownTheHatchAndTheShelterGetsExactlyThose) {
    Wait(3);
    Tap(OVERLAY_OK);
    Wait(12);  // the preparation: nothing can be picked up yet

    int fetched = 0;
    for (Item* item : LivingRoomFinds(ThePlayer()->GetTransform().Position())) {
        // The arms hold 4 units: with 3 carried, an item of 2 would make 5 and is passed over. A
        // fetch that fails is not counted, and the next find is tried.
        if (fetched == 2 || ThePlayer()->Find<PlayerInventory>()->Weight() + item->Weight() > 4) continue;
        if (Fetch(*item)) ++fetched;
    }
    ASSERT_EQ(fetched, 2);

    // The doors are waypoints on the way round the walls. Just the last leg is asserted, as it
    // decides whether the parent ends up at the hatch.
    steering.WalkTo(LIVING_ROOM_DOOR);
    steering.WalkTo(HALL_DOOR);
    ASSERT_TRUE(steering.WalkTo(BEFORE_HATCH, 0.5f));
    steering.Face(HATCH);
    // Up to 90 s of frames, without a further tap, until the run has ended by itself.
    for (int frame = 0; frame < 90 * 64 && Scene::Name() == "house_1"; ++frame) Step();

    ASSERT_EQ(Scene::Name(), "level_survival");
    EXPECT_TRUE(Session().GotToBunker());
    std::vector<std::string> collected = Session().CollectedItems();
    // Both lists are sorted because the order does not matter here, but duplicates still have to
    // match in number.
    std::ranges::sort(collected);
    std::ranges::sort(pickedUp);
    EXPECT_EQ(collected, pickedUp);
}

}  // namespace
