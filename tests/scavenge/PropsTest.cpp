/*
 * Checks two ways in which a prop gives way: by losing its hit points and by being moved too far
 * from where it stood. Each test builds a small prop for every row of its cases, hits or moves it,
 * lets frames pass so that the components react, and destroys what is left before the next row
 * reuses the names.
 */
#include "scavenge/props/DamageEffector.h"
#include "scavenge/props/Effector.h"
#include "tests/scavenge/support/RunTest.h"
#include "tests/support/Near.h"

using namespace engine;

namespace {

class PropsTest : public RunTest {
protected:
    PropsTest() { WriteContent("templates/Puff.yaml", "{name: Puff}"); }
};

}  // namespace

TEST_F(PropsTest, APropBreaksWhenItsHitPointsAreGoneAndPuffsAUnitAboveItsPoint) {
    struct Case {
        std::vector<int> hits;
        bool broken;
    };
    // Each vase starts with 100 points: nine hits of 10 leave 10, ten leave none. In the last row
    // -40 adds nothing to a whole vase, then 95 leaves 5 and 5 leaves 0; without that cap 40 would
    // remain.
    const Case cases[] = {
        {std::vector<int>(9, 10), false},
        {std::vector<int>(10, 10), true},
        {{250}, true},
        {{-40, 10}, false},  // no more than whole
        {{-40, 95, 5}, true},
    };
    for (const Case& test : cases) {
        Build(R"([{name: Vase, position: [2, 0, 3], components: {
            DestructionEffector: {_effector: "template:Puff", _spawnPointOffset: [0, 0, 2], _startHitpoints: 100}}}])");
        auto& vase = Get<DestructionEffector>("Vase");
        for (int points : test.hits) vase.Hit(points);
        Frames();
        EXPECT_EQ(Scene::Find("Vase") == nullptr, test.broken) << test.hits.size() << " hits";
        if (test.broken) {
            EXPECT_THAT(GetObject("Puff").GetTransform().Position(), IsNear(Vec3(2, 1, 3)));
            GetObject("Puff").Destroy();
        } else {
            GetObject("Vase").Destroy();
        }
        Frames();
    }
}

TEST_F(PropsTest, DamageCountsFromWhereTheTargetFirstStoodAndFiresOnce) {
    struct Case {
        float pushed;
        bool putBack;
        bool fires;
    };
    for (const Case& test : {Case{0.5f, false, false}, Case{0.55f, false, true}, Case{2, true, false}}) {
        // Moved by exactly the limit, or put back before the first look, it is still whole.
        Build(
            R"([{name: Lamp, components: {DamageEffector: {_target: ./Shade, _effector: [./Sparks], _maxDistance: 0.5}},
                   children: [{name: Shade}, {name: Sparks, components: {ParticleEffect: {}}}]}])");
        int damaged = 0;
        Get<DamageEffector>("Lamp").OnDamage.Add(&Get<DamageEffector>("Lamp"), [&damaged] { ++damaged; });
        // Lets the effector note where the shade first stands before it is moved.
        Frames();
        EXPECT_FALSE(GetObject("Lamp/Sparks").IsActive());

        GetObject("Lamp/Shade").GetTransform().SetPosition({test.pushed, 0, 0});
        Wait(1);
        if (test.putBack) GetObject("Lamp/Shade").GetTransform().SetPosition({0, 0, 0});
        Wait(0.3f);
        EXPECT_EQ(damaged, 0) << "before the first look, 1.5 s after the start";
        Wait(0.4f);
        EXPECT_EQ(damaged, test.fires ? 1 : 0) << test.pushed;
        // For 0.55 this would be a second damage, for the other rows it is the first, so the count
        // ends at 1 in each.
        GetObject("Lamp/Shade").GetTransform().SetPosition({5, 0, 0});
        Wait(2);
        EXPECT_EQ(damaged, 1) << "once, whatever came after: " << test.pushed;
        EXPECT_TRUE(GetObject("Lamp/Sparks").IsActive());
        GetObject("Lamp").Destroy();
        Frames();
    }
}
