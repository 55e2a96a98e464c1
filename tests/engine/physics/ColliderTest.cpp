/*
 * Places colliders in a small world and asks three things of them: what a ray or line hits, what
 * bounds they have, and which triggers report a meeting. For triggers, Watch subscribes to a
 * collider's events and HeardInNextFrames runs the world and hands over what was heard, so each
 * expectation covers only the time since the one before. Positions are chosen so that bounds
 * overlap where the shapes themselves do not.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ColliderTest : public WorldTest {
protected:
    // Notes each event as a sign and the other's name, "+" for entering and "-" for leaving. All
    // watched colliders write into one list, so the order between them is checked too.
    void Watch(std::string_view name) {
        Collider& collider = Get<Collider>(name);
        collider.Entered.Add(&collider, [this](Collider& other) { _heard.push_back("+" + other.GetObject().Name()); });
        collider.Exited.Add(&collider, [this](Collider& other) { _heard.push_back("-" + other.GetObject().Name()); });
    }

    std::vector<std::string> HeardInNextFrames() {
        Frames(2);
        // Empties the list as it is read.
        return std::exchange(_heard, {});
    }

private:
    std::vector<std::string> _heard;
};

std::string NameOf(const std::optional<RayHit>& hit) {
    return hit ? hit->collider->GetObject().Name() : "nothing";
}

TEST_F(ColliderTest, AThinBoxKeepsItsExactSizeAndFollowsItsTransformAtOnce) {
    Build("- {name: Button, layer: Gui, components: {BoxCollider: {size: [2, 1, 0.001], center: [1, 0, 0]}}}");
    BoxCollider& box = Get<BoxCollider>("Button");
    EXPECT_THAT(box.WorldBounds().max, IsNear({2, 0.5f, 0.0005f}, 1e-6f));

    // No frame runs between here and the checks. The box spans x 0 to 2 in its own space; doubled
    // and turned by 90 degrees it spans y 0 to 4.
    box.GetTransform().SetLocalScale({2, 2, 1});
    box.GetTransform().SetLocalAngles({0, 0, 90});
    EXPECT_THAT(box.WorldBounds().max, IsNear({1, 4, 0.0005f}, 1e-5f));
    // Aims just inside the corner at (1, 4).
    const Ray ray{{0.9f, 3.9f, -5}, FORWARD};
    EXPECT_THAT(box.Raycast(ray).value().point, IsNear({0.9f, 3.9f, -0.0005f}, 1e-5f));
    // The box is 4.9995 away, a little beyond this limit.
    EXPECT_FALSE(box.Raycast(ray, 4.9f));
    EXPECT_FALSE(Physics::Raycast(ray)) << "the interface is no part of the house";

    // The shorter box reaches only from y 1 to 3, so the ray at 3.9 passes above it.
    box.SetSize({1, 1, 0.001f});
    EXPECT_FALSE(box.Raycast(ray));
    // Back to the size that was hit, so only the switch can explain the miss.
    box.SetSize({2, 1, 0.001f});
    box.SetSwitchedOn(false);
    EXPECT_FALSE(box.Raycast(ray));
}

TEST_F(ColliderTest, CastsGiveTheFirstHitOnTheirLayersAndIgnoreWhatTheyStartIn) {
    Build(R"(
- {name: Player, layer: Player, position: [0, 0, 8], components: {CharacterController: {radius: 0.5, height: 2}}}
- {name: Wall, layer: Wall, position: [0, 0, 4], components: {BoxCollider: {}}}
- {name: Around, layer: Wall, components: {BoxCollider: {}, SphereCollider: {}}})");
    const LayerMask player = LayerMask::Of({Layer::Player});

    EXPECT_EQ(NameOf(Physics::Linecast({0, 0, 0}, {0, 0, 8})), "Wall");
    EXPECT_EQ(NameOf(Physics::Linecast({0, 0, 0}, {0, 0, 3.4f})), "nothing");
    // At 0.3 beside the axis a capsule of radius 0.5 is sqrt(0.25 - 0.09) = 0.4 deep, so its
    // surface lies at 8 - 0.4 = 7.6.
    EXPECT_THAT(Physics::Linecast({0.3f, 0, 0}, {0.3f, 0, 8}, player).value().point, IsNear({0.3f, 0, 7.6f}));
    EXPECT_THAT(Physics::Raycast({{0, 5, 8}, -UP}).value().point, IsNear({0, 1, 8}));
    // The upper cap is centred at y 0.5. This ray passes it at sqrt(0.45² + 0.4²) = 0.6, outside
    // the radius of 0.5, though a box or cylinder of that size would be hit.
    EXPECT_EQ(NameOf(Physics::Raycast({{0.45f, 0.9f, 0}, FORWARD}, UNLIMITED, player)), "nothing")
        << "past the shoulder";
}

TEST_F(ColliderTest, TriggersTellBothSidesWhatEntersAndLeaves) {
    Build(R"(
- name: Player
  components: {SphereCollider: {radius: 1, trigger: true}, CharacterController: {}, RigidBody: {kinematic: true}}
- {name: Hatch, position: [5, 0, 0], components: {BoxCollider: {size: 2}}}
- {name: Soup, active: false, position: [3, 0, 0], components: {SphereCollider: {trigger: true}}})");
    Watch("Player");
    Watch("Hatch");
    Transform& player = GetObject("Player").GetTransform();

    // The hatch's corner is at x 4, z 1, which is 0.8 away along both axes and so 1.13 from the
    // middle of a sphere of radius 1.
    player.SetPosition({3.2f, 0, 1.8f});
    EXPECT_THAT(HeardInNextFrames(), IsEmpty()) << "only their bounds meet at the corner";
    player.SetPosition({3.2f, 0, 0});
    EXPECT_THAT(HeardInNextFrames(), ElementsAre("+Hatch", "+Player"));

    // Switching the soup off is not reported as leaving, yet the meeting must be forgotten, or the
    // second round would hear nothing.
    for (int time = 0; time < 2; ++time) {
        GetObject("Soup").SetActive(true);
        EXPECT_THAT(HeardInNextFrames(), ElementsAre("+Soup"));
        GetObject("Soup").SetActive(false);
        EXPECT_THAT(HeardInNextFrames(), IsEmpty());
    }
    // Losing the body neither ends the contact nor reports it anew: the exit is heard only once
    // the player moves away.
    Get<RigidBody>("Player").Destroy();
    EXPECT_THAT(HeardInNextFrames(), IsEmpty());
    player.SetPosition({0, 0, 0});
    EXPECT_THAT(HeardInNextFrames(), ElementsAre("-Hatch", "-Player"));
}

TEST_F(ColliderTest, TurnedBoxesTouchOnlyWhenTheyReallyDo) {
    // The plank's thin side faces the zone's corner at (1, 1). Its middle is 0.42 from there and
    // it is only 0.1 thick to each side, though its bounds reach well into the zone.
    Build(R"(
- {name: Zone, components: {BoxCollider: {size: 2, trigger: true}}}
- {name: Plank, position: [1.3, 0, 1.3], rotation: [0, 45, 0], components: {BoxCollider: {size: [4, 1, 0.2]}}})");
    Watch("Zone");
    EXPECT_THAT(HeardInNextFrames(), IsEmpty());
    GetObject("Plank").GetTransform().SetPosition({1, 0, 1});
    EXPECT_THAT(HeardInNextFrames(), ElementsAre("+Plank"));
}

}  // namespace
