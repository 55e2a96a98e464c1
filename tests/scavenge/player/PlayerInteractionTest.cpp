/*
 * Covers what the parent can do with a tap: grab the target ahead, drop at the hatch, or nothing,
 * and after that the two endings of a run, jumping and ducking. Most tests put a few supplies
 * around a player at the origin who faces along z, allow interaction, and wait 0.2 s so that a
 * target is chosen before the first tap. The logic answers a tap at once, while animations and
 * slot pictures follow, so checks right after a tap and checks after a wait look at different
 * things.
 */
#include "data/items/Item.h"
#include "engine/animation/Animator.h"
#include "engine/model/Outline.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "scavenge/run/ShelterInventory.h"
#include "tests/scavenge/player/PlayerTest.h"

using namespace engine;

namespace {

/// A tap on the surface above both panels.
constexpr Vec2 TAP{640, 690};

class PlayerInteractionTest : public PlayerTest {
protected:
    static Item& ItemOf(std::string_view name) { return Get<Item>(name); }
    static ShelterInventory& Shelf() { return Get<ShelterInventory>("Shelf"); }
    static bool Animating(const char* name) { return Player().Find<Animator>()->GetBool(name); }
};

TEST_F(PlayerInteractionTest, ATapGrabsTheTargetAndTheHandHidesIt) {
    EnterHouse(Supply("water", {0.3f, 0, 3}) + ", " + Supply("food", {-0.3f, 0, 3.4f}));
    Interaction().EnableInteraction(true, true, true);
    Wait(0.2f);
    // The water is about 3.01 away and the food about 3.41.
    ASSERT_EQ(Interaction().CurrentTarget(), &ItemOf("water"));  // the nearer one

    Tap(TAP);
    EXPECT_TRUE(Animating("grabbing"));
    // The item counts as carried from the tap on, although its object stays visible until the hand
    // gets there.
    EXPECT_EQ(Carried().LastItemAdded(), &ItemOf("water"));
    Wait(0.6f);  // the hand reaches it, and the grab ends
    EXPECT_FALSE(GetObject("water").IsActive());
    EXPECT_FALSE(Animating("grabbing"));
    EXPECT_TRUE(Interaction().CanGrab());
    Wait(1);
    EXPECT_EQ(Carried().SlotIcon(0), "icon_water");
    EXPECT_EQ(Interaction().CurrentTarget(), &ItemOf("food"));

    // The first tap was 1.6 s ago, past the second in which another grab is refused.
    Tap(TAP);
    Wait(1);
    EXPECT_EQ(Carried().Weight(), 2);
}

// The food is in reach as well, so the refusal comes from the timing. The last wait shows that the
// early tap is not saved up and carried out later.
TEST_F(PlayerInteractionTest, ATapSoonAfterAGrabDoesNothing) {
    EnterHouse(Supply("water", {0, 0, 3}) + ", " + Supply("food", {0.5f, 0, 3.5f}));
    Interaction().EnableInteraction(true, true, true);
    Wait(0.2f);
    Tap(TAP);
    Wait(0.5f);
    Tap(TAP);  // within the second that follows a grab
    Wait(0.5f);
    EXPECT_EQ(Carried().Weight(), 1);
}

struct Placement {
    Vec3 at;
    bool targeted;
};

class PlayerSightTest : public PlayerInteractionTest, public testing::WithParamInterface<Placement> {};

TEST_P(PlayerSightTest, OnlyWhatLiesAheadWithinReachIsTargeted) {
    EnterHouse(Supply("radio", GetParam().at));
    Interaction().EnableInteraction(true, true, true);
    Wait(0.2f);
    EXPECT_EQ(Interaction().CurrentTarget() != nullptr, GetParam().targeted);
}

// The second and third places are both 2.5 away, with 1.5 and 2 swapped, so the angle alone
// separates the one that is targeted from the one that is not.
INSTANTIATE_TEST_SUITE_P(Places, PlayerSightTest,
                         testing::Values(Placement{{0, 0, 2}, true},          // straight ahead
                                         Placement{{1.5f, 0, 2}, true},       // 37 degrees to the right
                                         Placement{{2, 0, 1.5f}, false},      // 53 degrees
                                         Placement{{0, 0, -2}, false},        // behind
                                         Placement{{0, 0.8f, 1.8f}, true}));  // on a table

TEST_F(PlayerInteractionTest, AWallHidesWhatIsBehindItAndWhatIsSetIntoIt) {
    // The line of sight from the one whose place lies within the wall's thickness starts inside the wall.
    for (const float behind : {3.0f, 1.85f}) {
        EnterHouse(Supply("radio", {0, 0.5f, behind}) +
                   ", {name: Wall, layer: Wall, position: [0, 0, 1.9], "
                   "components: {BoxCollider: {center: [0, 1.5, 0], size: [6, 3, 0.2]}}}");
        Interaction().EnableInteraction(true, true, true);
        Wait(0.2f);
        EXPECT_EQ(Interaction().CurrentTarget(), nullptr) << behind;
        // Three signs have to agree for a hidden item: no target, no target colour on its outline,
        // and nothing in the arms after a tap.
        EXPECT_NE(Get<Outline>("radio").GetColor(), Interaction().TargetHighlightColor()) << behind;
        Tap(TAP);
        Wait(1);
        EXPECT_TRUE(Carried().IsInventoryEmpty()) << behind;
    }
}

// The radio lies where PlayerSightTest finds it targeted, so the missing EnableInteraction call is
// what makes the difference.
TEST_F(PlayerInteractionTest, NothingIsTargetedBeforeGrabbingIsAllowed) {
    EnterHouse(Supply("radio", {0, 0, 2}));
    Wait(0.2f);
    EXPECT_EQ(Interaction().CurrentTarget(), nullptr);
    Tap(TAP);
    EXPECT_TRUE(Carried().IsInventoryEmpty());
}

TEST_F(PlayerInteractionTest, SomethingTooHeavyIsRefusedWithAMessageAtMostOncePerSecond) {
    // The weight of 5 is more than the four slots can take, even with empty arms.
    EnterHouse(Supply("suitcase", {0, 0, 2}, 5));
    int messages = 0;
    Carried().InvokeNoRoom.Add(&Carried(), [&messages] { ++messages; });
    Interaction().EnableInteraction(true, true, true);
    Wait(0.2f);
    Tap(TAP);
    Wait(0.2f);
    Tap(TAP);
    EXPECT_EQ(messages, 1);
    // The third tap comes 1.3 s after the first, so the limit of one message a second has run out.
    Wait(1.1f);
    Tap(TAP);
    EXPECT_EQ(messages, 2);
    EXPECT_TRUE(Carried().IsInventoryEmpty());
    EXPECT_TRUE(GetObject("suitcase").IsActive());
}

class PlayerAtHatchTest : public PlayerInteractionTest {
protected:
    // Yaw 0 faces the hatch, 180 turns away from it. The food goes straight into the arms, so a
    // drop has something to move, and the radio near the hatch shows whether a tap grabs by
    // mistake. A failed ASSERT leaves just this helper, not the test that called it.
    void EnterWithHatch(float playerYaw) {
        EnterHouse(Supply("food", {-3, 0, -3}) + ", " + Supply("radio", {0.4f, 0, 1.2f}) +
                       ", {name: Hatch, template: House/Hatch, position: [0, 0, 2], components: {Shelter: {}}}",
                   playerYaw);
        ASSERT_TRUE(Interaction().IsPlayerNearShelter());
        ASSERT_TRUE(Carried().AddItem(ItemOf("food")));
        Interaction().EnableInteraction(true, true, true);
        Wait(0.2f);
    }
};

TEST_F(PlayerAtHatchTest, ATapFacingTheHatchDropsEverythingDownTheShaft) {
    EnterWithHatch(0);
    Tap(TAP);
    EXPECT_TRUE(Animating("dropping"));
    // The shelter holds the food and the arms are empty right after the tap; the animation and the
    // slot picture catch up within the second that follows.
    EXPECT_TRUE(Shelf().Contains("food"));
    EXPECT_TRUE(Carried().IsInventoryEmpty());
    EXPECT_TRUE(GetObject("radio").IsActive());  // a drop grabs nothing
    Wait(1);
    EXPECT_FALSE(Animating("dropping"));
    EXPECT_EQ(Carried().SlotIcon(0), "slot_free");
}

// The tap is not turned into a grab either: the weight stays at the 1 of the food carried in.
TEST_F(PlayerAtHatchTest, ATapWithTheBackToTheHatchDoesNothingAtAll) {
    EnterWithHatch(180);
    Tap(TAP);
    Wait(1);
    EXPECT_FALSE(Shelf().Contains("food"));
    EXPECT_EQ(Carried().Weight(), 1);
}

TEST_F(PlayerAtHatchTest, TheNearestThingInSightGlowsEvenWhereATapWouldDropAndOnceTheArmsAreEmptyATapTakesIt) {
    // With full arms by the hatch a tap drops, or does nothing facing away; the water ahead is still the target.
    EnterWithHatch(180);
    const std::string water = Supply("water", {0.3f, 0, -1.5f});
    // Adds the water to the house that is already there, so the parent stays at the hatch with the
    // food still in its arms.
    Build("[" + water + "]");
    Wait(0.3f);
    EXPECT_TRUE(Get<Outline>("water").IsOn());
    EXPECT_EQ(Interaction().CurrentTarget(), &ItemOf("water"));
    EXPECT_EQ(Get<Outline>("radio").GetColor(), Interaction().HighlightColor()) << "behind the parent";

    // Empties the arms without a drop. The parent has not moved from the hatch, so the grab that
    // follows depends on the empty arms alone.
    Carried().ResetInventory();
    Wait(0.3f);
    Tap(TAP);
    Wait(1);
    EXPECT_EQ(Carried().LastItemAdded(), &ItemOf("water"));
}

}  // namespace

namespace {

class PlayerEndingTest : public PlayerTest {
protected:
    PlayerEndingTest() {
        // The Mat lies under the player at the origin, and the floor for ducking is 40 units away
        // with another material, so a change of that floor can be seen.
        EnterHouse(
            "{name: Mat, layer: Room, position: [0, 0.01, 0], scale: [4, 1, 4], components: {ModelRenderer: {model: "
            "building/floor, materials: [House/floor_kitchen]}}}, "
            "{name: JumpPoint, tag: JumpPoint, position: [3, 0, 4], rotation: [0, 180, 0]}, "
            "{name: DuckFloor, layer: Room, position: [0, 0, -40], scale: [8, 1, 8], components: {ModelRenderer: "
            "{model: building/floor, materials: [House/floor_planks]}}, children: [{name: DuckPoint, tag: "
            "DuckPoint}]}");
    }
};

TEST_F(PlayerEndingTest, TheJumpLeavesFromTheJumpPointAndItsShadowShrinksAway) {
    Interaction().JumpToShelter();
    EXPECT_TRUE(Near(Player().GetTransform().Position(), Vec3(3, 0, 4)));
    EXPECT_NEAR(Player().GetTransform().Angles().y, 180, 0.01f);
    EXPECT_TRUE(Player().Find<Animator>()->GetBool("jumping"));
    // The place and the animation change within the call; the missing body is checked a frame
    // later.
    Frames();
    EXPECT_EQ(Player().Find<RigidBody>(), nullptr);
    EXPECT_FALSE(Interaction().EndInteractionDone());
    Wait(1.4f);
    EXPECT_TRUE(Interaction().EndInteractionDone());
    EXPECT_FALSE(GetObject("Player/Shadow").IsActive());
}

TEST_F(PlayerEndingTest, DuckingTakesTheFloorThatTheParentStoodOn) {
    Interaction().DuckAndCover();
    EXPECT_TRUE(Near(Player().GetTransform().Position(), GetObject("DuckFloor/DuckPoint").GetTransform().Position()));
    const auto& floor = *GetObject("DuckFloor").Find<MeshRenderer>();
    // The duck floor was built with floor_planks, so a match with the Mat shows that its material
    // was replaced.
    EXPECT_EQ(floor.Materials().front()->Name(), Get<MeshRenderer>("Mat").Materials().front()->Name());
    // The 8 by 8 equals the duck floor's own scale, not the Mat's 4 by 4.
    EXPECT_EQ(floor.Materials().front()->TextureScale(), Vec2(8, 8));
    Wait(1.7f);
    EXPECT_TRUE(Interaction().EndInteractionDone());
}

}  // namespace
