// The run's screen over a real house: the watch's count before the siren, the word that a tap then brings, and the
// badge that shows where the hatch lies while it is out of sight, clear of the watch and the goal strip.
#include <array>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "scavenge/player/PlayerMovement.h"
#include "scavenge/player/ScavengePlayer.h"
#include "scavenge/widgets/HatchPointer.h"
#include "screens/common/Wrapped.h"
#include "tests/scavenge/support/RunTest.h"

using namespace engine;

namespace {

class RunScreenTest : public RunTest {
protected:
    /// The cottage with a preparation of `prepareTime`, once the watch has started and, unless told otherwise, ticked
    /// once.
    void EnterCottage(int prepareTime, float afterTheIris = 2.5f) {
        ChooseFullRun(60, prepareTime);
        SkipControlsOverlay(EGameType::FULL);
        LoadScene("house_1");
        Wait(1.2f + afterTheIris);
    }

    void PressSpace() {
        Input::PostKey(Key::Space, true);
        Frames();
        Input::PostKey(Key::Space, false);
        Frames();
    }

    static float Fill(std::string_view image) {
        return Get<UiImage>("Run/Screen/Watch/Dial/" + std::string(image)).FillAmount();
    }
    static float NotYetShown() { return GetObject("Run/Screen/Main/NotYet").GetTransform().LocalScale().x; }
    static const Object& Tag() { return GetObject("Run/Screen/Watch/SirenTag"); }
    static std::string TagText() { return Get<Wrapped>("Run/Screen/Watch/SirenTag/Word").Text(); }

    static Rect OnScreen(const Object& object) {
        const std::optional<UiPlacement> placement = Canvas::PlacementOf(object);
        return placement ? placement->Around(placement->local) : Rect{};
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
    }
};

}  // namespace

TEST_F(RunScreenTest, BeforeTheSirenTheWatchCountsToItInItsOwnColoursAndATapIsToldToWait) {
    // From the moment that the watch comes in, before its first tick, the tag never promises more than the preparation
    // that the player chose.
    EnterCottage(10, 0.8f);
    ASSERT_TRUE(Tag().IsActiveInScene());
    EXPECT_EQ(TagText(), "Siren in 10");
    Wait(1.7f);
    // Ten seconds of preparation and one tick gone: the siren comes at the tenth tick from here.
    EXPECT_TRUE(Tag().IsActiveInScene());
    EXPECT_EQ(TagText(), "Siren in 10");
    EXPECT_NEAR(Fill("Prep"), 9 * 6 / 360.0f, 0.02f) << "from the needle up to the top";
    EXPECT_EQ(Fill("Red"), 0);
    Wait(3);
    EXPECT_EQ(TagText(), "Siren in 7");
    EXPECT_NEAR(Fill("Prep"), 6 * 6 / 360.0f, 0.02f);

    EXPECT_EQ(NotYetShown(), 0);
    PressSpace();
    Wait(0.4f);
    EXPECT_GT(NotYetShown(), 0.5f) << "a tap before the siren takes nothing, and says why";
    Wait(2);
    EXPECT_EQ(NotYetShown(), 0);

    Wait(7.5f);  // the siren
    EXPECT_FALSE(Tag().IsActiveInScene());
    EXPECT_EQ(Fill("Prep"), 0);
    EXPECT_GT(Fill("Red"), 0);
    PressSpace();
    Wait(0.4f);
    EXPECT_EQ(NotYetShown(), 0) << "once the siren has sounded, a tap is a grab";
}

TEST_F(RunScreenTest, TheWatchWaitsAboveTheScreenThroughTheIrisAndSlidesInWithThePreparation) {
    ChooseFullRun(60, 10);
    SkipControlsOverlay(EGameType::FULL);
    LoadScene("house_1");
    const Object& watch = GetObject("Run/Screen/Watch");
    const float top = OnScreen(GetObject("Run/Screen")).Max().y;
    for (int frame = 0; frame < 60; ++frame) {  // the iris opens over a second
        Frames();
        ASSERT_GE(OnScreen(watch).y, top) << "frame " << frame;
    }
    Wait(1);
    EXPECT_LT(OnScreen(watch).Max().y, top);
    EXPECT_GT(OnScreen(watch).y, top / 2) << "in the top corner";
}

TEST_F(RunScreenTest, TheWatchsFiguresLieOverItsWedges) {
    EnterCottage(3);
    const std::vector<Object*>& dial = GetObject("Run/Screen/Watch/Dial").Children();
    const auto index = [&dial](std::string_view name) {
        return std::ranges::find_if(dial, [name](const Object* child) { return child->Name() == name; }) - dial.begin();
    };
    EXPECT_GT(index("Face"), index("Red"));
    EXPECT_GT(index("Face"), index("Prep"));
    EXPECT_LT(index("Face"), static_cast<long>(dial.size()));
}

TEST_F(RunScreenTest, TheHatchsBadgeShowsWhereTheHatchLiesOnlyWhileItIsOutOfSightAndKeepsOffThePanels) {
    // A screen of 1280 x 720 pixels with a watch in the top right corner and a goal strip along the top.
    const Vec2 screen{1280, 720};
    const Rect watch{1066, 490, 187, 214};
    const Rect strip{373, 627, 533, 73};
    const std::vector<Rect> panels{watch, strip};
    constexpr float MARGIN = 53;
    struct Case {
        const char* where;
        Vec3 hatch;  // pixels from the lower left, and its distance in front of the camera
        bool shown;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"in plain sight", {640, 360, 10}, false},
             {"in sight by the left edge", {30, 300, 10}, false},
             {"in sight by the top edge", {250, 700, 10}, false},
             {"under the watch", {1150, 600, 12}, true},
             {"under the goal strip", {640, 660, 14}, true},
             {"off to the right", {1700, 300, 10}, true},
             {"off beyond the top right corner", {1500, 900, 10}, true},
             {"behind the camera", {640, 900, -3}, true},
         }) {
        SCOPED_TRACE(c.where);
        const std::optional<Vec2> place = HatchPointer::Place(c.hatch, screen, MARGIN, panels);
        ASSERT_EQ(place.has_value(), c.shown);
        if (!place) continue;
        EXPECT_TRUE(Rect::Between(Vec2(MARGIN - 0.5f), screen - Vec2(MARGIN - 0.5f)).Contains(*place));
        // Nor does the point of its tip, which reaches out farther, whichever way it turns.
        const Rect reach{place->x - MARGIN * 1.1f, place->y - MARGIN * 1.1f, MARGIN * 2.2f, MARGIN * 2.2f};
        for (const Rect& panel : panels) EXPECT_FALSE(Overlap(reach, panel)) << place->x << ", " << place->y;
    }
    // Off to the right it sits on the right edge, level with the hatch; behind the camera, mirrored below.
    EXPECT_NEAR(HatchPointer::Place({1700, 360, 10}, screen, MARGIN, panels)->x, screen.x - MARGIN, 0.5f);
    EXPECT_LT(HatchPointer::Place({640, 900, -3}, screen, MARGIN, panels)->y, screen.y / 2);
}

TEST_F(RunScreenTest, TheHatchsBadgeComesWithTheSirenWhenTheParentFacesAway) {
    EnterCottage(2);
    Object& parent = Scene::Find<ScavengePlayer>()->GetObject();
    parent.GetTransform().SetPosition({9, 0, 4});  // the bathroom, the far corner from the hatch in the hall
    Frames(2);
    const Object& badge = GetObject("Run/Screen/HatchPointer/Badge");
    EXPECT_FALSE(badge.IsActiveInScene()) << "no way to point before the siren";
    Wait(2);
    ASSERT_TRUE(badge.IsActiveInScene());
    for (const char* panel : {"Run/Screen/Watch", "Run/Screen/Main/Restart"}) {
        EXPECT_FALSE(Overlap(OnScreen(badge), OnScreen(GetObject(panel)))) << panel;
    }

    // Whichever way the parent faces, the badge keeps off the walking stick in the lower left as well, and off the
    // carried strip once it has come up. Held still, so that its own turning does not take it back.
    parent.Find<PlayerMovement>()->Block(true);
    Get<UiRect>("Run/Screen/Main/Inventory").SetAnchoredPosition({0, 90});
    for (int step = 0; step < 4 * 16; ++step) {
        constexpr std::array PLACES{Vec3{9, 0, 4}, Vec3{0, 0, -2}, Vec3{3, 0, -6}, Vec3{-2, 0, 2}};
        parent.GetTransform().SetPosition(PLACES[step / 16]);
        parent.GetTransform().SetAngles({0, 22.5f * step, 0});
        Frames(2);
        if (!badge.IsActiveInScene()) continue;
        for (const char* panel : {"Run/Screen/Watch", "Run/Screen/Main/Restart", "Run/Screen/Main/Controls/Stick/Base",
                                  "Run/Screen/Main/Inventory"}) {
            EXPECT_FALSE(Overlap(OnScreen(badge), OnScreen(GetObject(panel))))
                << panel << " facing " << 22.5f * (step % 16) << " at place " << step / 16;
        }
    }
}
