/*
 * Checks the hatch from two sides: the list of things dropped into it, and the moving parts around
 * it, which are the door, the range marker and the arrow. Both tests build the same small scene
 * from text and work on its Hatch object. The list test needs no frames, while the door test runs
 * a frame first so that the shelter can set up its marker, and then waits out each movement.
 */
#include <glm/gtc/quaternion.hpp>

#include "data/items/Item.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "scavenge/run/Shelter.h"
#include "scavenge/run/ShelterInventory.h"
#include "tests/scavenge/support/RunTest.h"
#include "tests/support/Near.h"

using namespace engine;

namespace {

class ShelterTest : public RunTest {
protected:
    // Looks things up by object name, while Names() returns survival names: Soup goes in here and
    // comes back as food.
    std::vector<Ref<Item>> Items(std::initializer_list<const char*> names) {
        std::vector<Ref<Item>> items;
        for (const char* name : names) items.emplace_back(&Get<Item>(name));
        return items;
    }

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const Ref<Item>& item : Get<ShelterInventory>("Hatch").GetItems()) names.push_back(item->SurvivalName());
        return names;
    }

    // The Map is inactive on purpose, for the case of a name that matches no active item. Object
    // names and survival names differ for Soup and Bottle, so a mix-up of the two would show.
    void BuildHatch() {
        Build(R"([
            {name: Soup, components: {Item: {_survivalName: food}}},
            {name: Bottle, components: {Item: {_survivalName: water}}},
            {name: Map, active: false, components: {Item: {_survivalName: map}}},
            {name: Hatch, tag: Exit, components: {
                ShelterInventory: {},
                Shelter: {_hatch: ./Door, _rangeMarkerPositioner: ./Place, _rangeMarkerTemplate: "template:House/Markers/Range",
                          _rangeMarkerFlashColorLow: [1, 1, 1, 0], _rangeMarkerFlashColorHigh: [1, 1, 1, 0.5],
                          _guiderScaleDelta: [0.3, 0.3, 0.3]}},
             children: [{name: Door}, {name: Place, position: [0, 0.05, 0]}, {name: pointer, position: [0, 2, 0]}]},
            {name: Eye, tag: MainCamera, position: [0, 5, -6], components: {Camera: {}}}])");
    }
};

}  // namespace

TEST_F(ShelterTest, TheInventoryKeepsItsOrderAndTrimsFromTheEnd) {
    BuildHatch();
    auto& shelter = Get<ShelterInventory>("Hatch");
    shelter.DropItems(Items({"Soup", "Bottle"}));
    // The same object goes in a second time and is listed again; the list does not drop
    // duplicates.
    shelter.DropItems(Items({"Soup"}));
    shelter.AddItem("map");  // not among the active items
    shelter.AddItem("water");
    EXPECT_EQ(Names(), (std::vector<std::string>{"food", "water", "food", "water"}));
    EXPECT_EQ(shelter.ItemCount(), 4);
    EXPECT_TRUE(shelter.Contains("water"));
    EXPECT_FALSE(shelter.Contains("map"));

    struct Case {
        int keep;
        std::vector<std::string> left;
    };
    // The steps share one list that is never refilled, so the numbers must fall. Keeping 5 of 4
    // changes nothing, keeping 3 cuts the last water, and keeping 0 empties it.
    for (const Case& step : {Case{5, {"food", "water", "food", "water"}}, Case{3, {"food", "water", "food"}},
                             Case{1, {"food"}}, Case{0, {}}}) {
        shelter.Clear(step.keep);
        EXPECT_EQ(Names(), step.left) << "keeping " << step.keep;
    }
}

TEST_F(ShelterTest, TheDoorSwingsOpenAndBackAndTheFlashStopsWithoutTheArrow) {
    BuildHatch();
    Frames();
    auto& shelter = Get<Shelter>("Hatch");
    // After its first frame the shelter has a marker of its own, hung below the hatch, and the
    // Place object that gave its position is gone.
    ASSERT_TRUE(shelter.RangeMarker());
    EXPECT_EQ(shelter.RangeMarker()->GetObject().Parent(), &GetObject("Hatch"));
    EXPECT_FALSE(Scene::Find("Hatch/Place"));

    shelter.SetGuider();
    EXPECT_FALSE(GetObject("Hatch/pointer").IsActive());

    // Kept as the zero position: both swings are measured against it.
    const Quat shut = GetObject("Hatch/Door").GetTransform().LocalRotation();
    shelter.OpenHatch(true, 3);
    shelter.Flash();
    Wait(3.2f);
    // Multiplying by the inverse of the shut rotation leaves just the turn made since, and its
    // angle needs no knowledge of the hinge's axis.
    const float swung =
        glm::degrees(glm::angle(GetObject("Hatch/Door").GetTransform().LocalRotation() * glm::inverse(shut)));
    EXPECT_NEAR(swung, 99, 0.5f);
    EXPECT_TRUE(GetObject("Hatch/pointer").IsActive());

    auto& marker = *shelter.RangeMarker()->GetObject().FindBelow<MeshRenderer>();
    // Hiding the range puts the marker at its low colour, whose alpha is 0. Half a second later
    // the colour must be the same, while the arrow's scale must have moved on.
    shelter.ShowRange(false);
    EXPECT_EQ(marker.Materials()[0]->GetColor(), (Color{1, 1, 1, 0}));
    const Vec3 arrowScale = GetObject("Hatch/pointer").GetTransform().LocalScale();
    Wait(0.5f);
    // The texts on this check and the next appear when they fail, so they name the wrong behaviour
    // and not the expected one.
    EXPECT_EQ(marker.Materials()[0]->GetColor(), (Color{1, 1, 1, 0})) << "the flash goes on";
    EXPECT_NE(GetObject("Hatch/pointer").GetTransform().LocalScale(), arrowScale) << "the arrow stopped";

    // The wait is a little longer than the 2 s given for closing, so the door is back within half
    // a degree of where it began.
    shelter.OpenHatch(false, 2);
    Wait(2.2f);
    EXPECT_LT(glm::degrees(glm::angle(GetObject("Hatch/Door").GetTransform().LocalRotation() * glm::inverse(shut))),
              0.5f);
}
