/*
 * Tests the ready-made behaviours that a scene attaches to controls: loading a scene or quitting
 * on a click, a radar, an animated popup and a tilting window. Each test builds a small screen
 * from text, then clicks, signals or moves objects and runs frames. The outcome is read from the
 * scene itself, such as which controls exist, their visibility, size and rotation. The expected
 * numbers follow from the rectangles and positions in the text, so the two must be changed
 * together.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "kit/animation/behaviours/zdKitBehaviours.h"
#include "tests/kit/KitTest.h"
#include "tests/kit/Swatch.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

namespace {

class KitBehavioursTest : public KitTest {};

TEST_F(KitBehavioursTest, AClickLoadsTheNamedSceneOrQuits) {
    // The behaviour names the scene without folder or extension, so this file has to carry the
    // same name.
    WriteContent("scenes/elsewhere.yaml", "- {name: There}");
    BuildScreen(R"(
- {name: Go, rect: [0, 0, 200, 100], components: {Swatch: {}, zdLoadLevelByName: {LevelName: elsewhere}}}
- {name: Stay, rect: [300, 0, 200, 100], components: {Swatch: {}, zdLoadLevelByName: {}}}
- {name: Quit, rect: [600, 0, 200, 100], components: {Swatch: {}, zdQuitOnClick: {}}}
)");
    // Stay has no LevelName, and clicking it must leave the scene alone. Go is clicked last
    // because it replaces the scene that the other checks start from.
    ClickAt(CenterOf("Stay"));
    EXPECT_NE(Scene::Name(), "elsewhere");
    ClickAt(CenterOf("Quit"));
    EXPECT_TRUE(World::IsQuitRequested());
    ClickAt(CenterOf("Go"));
    EXPECT_EQ(Scene::Name(), "elsewhere");
    EXPECT_NE(Scene::Find("There"), nullptr);
}

TEST_F(KitBehavioursTest, ARadarShowsWhatIsInRangeAndPointsAtWhatIsNot) {
    // Created before the build, because the unknown marker type Star is reported while the scene
    // loads.
    LogCapture log;
    BuildScreen(R"(
- name: Radar
  rect: [760, 340, 400, 400]
  components: {Swatch: {}, zdRadarMain: {markerTypes: ["./Dot", "./Arrow"]}}
  children:
  - {name: Dot, rect: [0, 0, 10, 10], components: {Swatch: {}}}
  - {name: Arrow, rect: [0, 0, 10, 10], components: {Swatch: {}}}
- {name: Hero}
- {name: Crate, position: [0, 0, 50], components: {zdRadarMarker: {radar: "/Screen/Radar", markerType: Dot}}}
- name: Far
  position: [0, 0, 101]
  components: {zdRadarMarker: {radar: "/Screen/Radar", markerType: Dot, outOfRangeType: Arrow}}
- {name: Odd, components: {zdRadarMarker: {radar: "/Screen/Radar", markerType: Star}}}
)");
    EXPECT_THAT(log.errors, ElementsAre("Marker type not found: Star"));
    auto& radar = Get<zdRadarMain>("Radar");
    radar.target = &GetObject("Hero");
    Frames();
    // Markers, made from the hidden templates, follow them below the radar.
    const auto& children = GetObject("Radar").Children();
    // Two templates, one marker for Crate, and two for Far, which has an out-of-range type as
    // well. Odd adds none, as its type was not found. The indices below rely on this order.
    ASSERT_EQ(children.size(), 5u);
    const zdControl& crate = *children[2]->Find<zdControl>();
    const zdControl& far = *children[3]->Find<zdControl>();
    const zdControl& arrow = *children[4]->Find<zdControl>();
    EXPECT_FALSE(Control("Dot").IsVisible());
    EXPECT_TRUE(crate.IsVisible());
    // The local position is in world units, so it is divided by the size of a pixel. Crate is 50
    // units from Hero and appears 50 pixels from the middle.
    const float pixels = glm::length(crate.GetTransform().LocalPosition()) / Control("Radar").PixelsToUnits();
    EXPECT_THAT(pixels, FloatNear(50, 0.01f));
    EXPECT_FALSE(far.IsVisible());
    EXPECT_TRUE(arrow.IsVisible());

    // A distance of exactly 100 counts as in range, where 101 did not, so the two markers swap
    // their visibility.
    GetObject("Far").GetTransform().SetPosition({0, 0, 100});
    Frames();
    EXPECT_TRUE(far.IsVisible());
    EXPECT_FALSE(arrow.IsVisible());

    // Switching a marker off takes its control away, leaving four children.
    GetObject("Crate").Find<zdRadarMarker>()->SetSwitchedOn(false);
    Frames();
    EXPECT_EQ(GetObject("Radar").Children().size(), 4u);
}

TEST_F(KitBehavioursTest, APopupGrowsAndFadesInAndIsDestroyedWhenItHasClosed) {
    BuildScreen(R"(
- name: Dropdown
  rect: [0, 0, 200, 50]
  components: {Swatch: {}, AnimatePopup: {}}
- {name: List, rect: [0, 50, 200, 300], components: {Swatch: {}}}
- {name: Other, rect: [0, 50, 200, 300], components: {Swatch: {}}}
- {name: Third, rect: [0, 50, 200, 300], components: {Swatch: {}}}
)");
    zdControl& dropdown = Control("Dropdown");
    // The list is hidden and cut to a height of 20 within the signal itself, before a frame has
    // run. About 0.2 s later it has its full 300 again.
    dropdown.Signal("OnDropdownOpen", Control("List"));
    EXPECT_EQ(Control("List").Opacity(), 0);
    EXPECT_EQ(Control("List").Height(), 20);
    Wait(0.1f);
    EXPECT_GT(Control("List").Height(), 100);
    Wait(0.1f);
    EXPECT_EQ(Control("List").Opacity(), 1);
    EXPECT_EQ(Control("List").Height(), 300);

    dropdown.Signal("OnDropdownClose", Control("List"));
    Wait(0.3f);
    // Closing destroys the list object and does not merely hide it.
    EXPECT_EQ(Scene::Find("Screen/List"), nullptr);

    // A second list opened while the first still grows ends the first at once.
    dropdown.Signal("OnDropdownOpen", Control("Other"));
    // One frame leaves Other part way through its growth when Third opens.
    Frames();
    dropdown.Signal("OnDropdownOpen", Control("Third"));
    Frames(2);
    EXPECT_EQ(Scene::Find("Screen/Other"), nullptr);
}

TEST_F(KitBehavioursTest, AWindowLeansWithItsPlaceAcrossTheScreen) {
    BuildScreen(R"(
- {name: Left, rect: [0, 0, 100, 100], components: {Swatch: {}, zdWindowTilt: {}}}
- {name: Middle, rect: [910, 0, 100, 100], components: {Swatch: {}, zdWindowTilt: {}}}
)");
    Frames();
    // The middle of this window is at 910 + 50 = 960, half of 1920, so it does not turn and w is
    // 1.
    EXPECT_THAT(GetObject("Middle").GetTransform().LocalRotation().w, FloatNear(1, 1e-4f));
    const float turn = glm::degrees(glm::angle(GetObject("Left").GetTransform().LocalRotation()));
    // The middle of Left is at 50, which is 910 of 960 pixels from the centre. Of the full 20
    // degrees that leaves about 18.96. The angle has no sign, so the direction is not checked.
    EXPECT_THAT(turn, FloatNear(20 * (1 - 100.0f / 1920), 0.5f));
}

}  // namespace
