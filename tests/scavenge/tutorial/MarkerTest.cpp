/*
 * Moves two small trigger spheres in and out of a marker's own sphere to see whom it counts as its
 * user, then follows the scale of its disc through growing, pulsing and shrinking. Frames must
 * pass after each move, since the marker learns of it through physics.
 */
#include "engine/physics/Collider.h"
#include "scavenge/tutorial/Marker.h"
#include "tests/scavenge/player/PlayerTest.h"

using namespace engine;

namespace {

class MarkerTest : public PlayerTest {
protected:
    MarkerTest() {
        EnterHouse(R"(
            {name: Spot, position: [10, 0, 0], components: {
               SphereCollider: {center: [0, 1, 0], radius: 1, trigger: true},
               Marker: {_markerVisual: ./Disc, _nominalScale: [1, 1, 1], _scale: [1.5, 1, 1.5], _rotation: [0, 1, 0],
                        _animations: [PULSE, ROTATION]}},
             children: [{name: Disc, scale: 0}]},
            {name: A, position: [20, 1, 0], components: {SphereCollider: {radius: 0.2, trigger: true}}},
            {name: B, position: [20, 1, 5], components: {SphereCollider: {radius: 0.2, trigger: true}}})",
                   0);
    }

    static Marker& Spot() { return Get<Marker>("Spot"); }
    static void MoveTo(std::string_view name, Vec3 position) { GetObject(name).GetTransform().SetPosition(position); }
    static Vec3 DiscScale() { return GetObject("Spot/Disc").GetTransform().LocalScale(); }
};

TEST_F(MarkerTest, TheLastToEnterIsTheUserUntilItLeaves) {
    MoveTo("A", {10, 1, 0});
    Frames(2);
    EXPECT_EQ(Spot().CurrentUser(), &GetObject("A"));
    MoveTo("B", {10, 1, 0.3f});
    Frames(2);
    EXPECT_EQ(Spot().CurrentUser(), &GetObject("B"));

    MoveTo("A", {20, 1, 0});  // not the user
    Frames(2);
    EXPECT_EQ(Spot().CurrentUser(), &GetObject("B"));
    // Coming back makes A the latest to enter, so it takes over from B. When it leaves again the
    // user is cleared, not handed back to B.
    MoveTo("A", {10, 1, 0});
    Frames(2);
    MoveTo("A", {20, 1, 0});  // the user leaves while B is still inside
    Frames(2);
    EXPECT_EQ(Spot().CurrentUser(), nullptr);
}

TEST_F(MarkerTest, ItGrowsPulsesAndShrinksFromWhereverItIs) {
    Spot().Show(true);
    Wait(0.6f);
    EXPECT_NEAR(DiscScale().x, 1, 0.01f);
    Spot().Animate();
    Wait(0.5f);
    // The pulse swells towards `_scale`, 1.5 across but 1 in height, so x grows while y stays.
    EXPECT_GT(DiscScale().x, 1.1f);
    EXPECT_NEAR(DiscScale().y, 1, 0.01f);
    // Called in mid-pulse, so the disc shrinks from a size above its nominal one.
    Spot().Show(false);
    Wait(0.6f);
    EXPECT_NEAR(DiscScale().x, 0, 0.01f);
}

}  // namespace
