/*
 * Plays the tutorial scene the way a player does and measures what its screen shows. The fixture
 * loads the scene; the tests then walk, turn and tap through `steering`, and watch the driver's
 * stage to learn when the next step is due. WalkTheRings brings a test up to GRAB_SON, and Fetch
 * and DropAtHatch carry it on from there, so they have to follow the order of the stages. Further
 * down, helpers turn objects into pixel rectangles, with which the layout is checked on three
 * shapes of screen.
 */
#include <array>

#include "data/items/Item.h"
#include "data/text/Localization.h"
#include "engine/content/Assets.h"
#include "engine/model/ModelRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "scavenge/player/ScavengePlayer.h"
#include "scavenge/run/GameFlow.h"
#include "scavenge/run/ShelterInventory.h"
#include "scavenge/run/Watch.h"
#include "scavenge/tutorial/Marker.h"
#include "scavenge/tutorial/ScavengeTutorialDriver.h"
#include "screens/common/Wrapped.h"
#include "tests/scavenge/player/PlayerTest.h"
#include "tests/scavenge/player/Steering.h"
#include "tests/scavenge/support/Houses.h"

using namespace engine;
using Stage = ScavengeTutorialDriver::ETutorialStage;

namespace {

/// The OK of the controls overlay on a 1280 x 720 screen.
constexpr Vec2 OVERLAY_OK{640, 140};

class TutorialRunTest : public PlayerTest, protected TutorialHouse {
protected:
    // The setup and the character go into the session before the scene is loaded, so that the run
    // starts up with them.
    TutorialRunTest() {
        WriteContent("scenes/level_survival.yaml", "[]");  // where every run goes on to
        Session().SetSetup(Assets::Load<GameSetup>("Setups/Tutorial/Tutorial"));
        Session().SetCharacter(ECharacter::DAD);
        LoadScene("tutorial");
    }

    // Null once the scene has no driver, as after the change to the survival level, so WaitFor
    // tests it on every frame.
    static ScavengeTutorialDriver* Driver() { return Scene::Find<ScavengeTutorialDriver>(); }
    static Object* ThePlayer() {
        ScavengePlayer* player = Scene::Find<ScavengePlayer>();
        return player ? &player->GetObject() : nullptr;
    }

    // Steps frame by frame, 64 to the second, so the default of 60 seconds is 3840 frames. It
    // returns on the first frame that shows the stage. It looks for that very stage and not for a
    // later one, so a stage that has already gone by runs into the time limit and gives false.
    bool WaitFor(Stage stage, float seconds = 60) {
        for (int frame = 0; frame < seconds * 64; ++frame) {
            if (Driver() && Driver()->CurrentStage() == stage) return true;
            Frames();
        }
        return false;
    }

    /// Walks up to the item, faces it and taps until it has been picked up.
    bool Fetch(std::string_view name) {
        Object* item = Scene::Find(name);
        if (!item) return false;
        const Vec3 at = item->GetTransform().Position();
        // Up to four tries. A walk or a turn that fails uses up a try without a tap, and an item
        // that has gone inactive counts as picked up and ends the loop.
        for (int attempt = 0; attempt < 4 && item->IsActive(); ++attempt) {
            if (!steering.WalkTo(at, 1.4f) || !steering.Face(at)) continue;
            Wait(0.1f);
            steering.Tap();
            Wait(0.8f);
        }
        return !item->IsActive();
    }

    /// Closes the controls and walks into the rings in turn, up to where the voice asks for the son.
    bool WalkTheRings() {
        Wait(2);
        if (!Driver()) return false;
        Tap(OVERLAY_OK);
        // The chain stops at the first step that fails, and each ring is walked to only after the
        // driver has reached the stage that asks for it.
        if (!WaitFor(Stage::MOVE1) || !steering.WalkTo(GetObject("MoveMarker1").GetTransform().Position(), 0.3f) ||
            !WaitFor(Stage::MOVE2) || !steering.WalkTo(GetObject("MoveMarker2").GetTransform().Position(), 0.3f) ||
            !WaitFor(Stage::EXPLORE)) {
            return false;
        }
        // The two door points lead the way through the wall. Their results are not looked at,
        // because the walk to the last ring fails if the parent got stuck on the way.
        steering.WalkTo(HALL_DOOR_WEST);
        steering.WalkTo(HALL_DOOR_EAST);
        return steering.WalkTo(GetObject("ExploreMarker").GetTransform().Position(), 0.3f) && WaitFor(Stage::GRAB_SON);
    }

    // Walks out through the hall door, and first through the kitchen door if asked to, then stands
    // before the hatch. True means that nothing is carried any more, so it is also true for a
    // parent who came with empty hands.
    bool DropAtHatch(bool fromKitchen) {
        if (fromKitchen) {
            steering.WalkTo(KITCHEN_DOOR_EAST);
            steering.WalkTo(KITCHEN_DOOR_WEST);
        }
        steering.WalkTo(HALL_DOOR_EAST);
        steering.WalkTo(HALL_DOOR_WEST);
        if (!steering.WalkTo(BEFORE_HATCH, 0.5f)) return false;
        steering.Face(HATCH);
        Wait(1.2f);  // the hatch takes everything by itself
        return Carried().IsInventoryEmpty();
    }

    // Needs the player in the scene, so call it only between the loading of the tutorial and the
    // change to the next level.
    static PlayerInventory& Carried() { return *ThePlayer()->Find<PlayerInventory>(); }
    static std::string Counted() { return Get<Wrapped>("Run/Screen/TutorialGUI/Goal/Count/Word").Text(); }
    static int InShelter() { return Scene::Find<ShelterInventory>()->ItemCount(); }

    // It is given a way to find the player and not the player itself: this member is built before
    // the constructor's body loads the scene, when there is no parent yet.
    Steering steering{[this] { Frames(); }, &TutorialRunTest::ThePlayer};
};

TEST_F(TutorialRunTest, TheSonWalkedStraightIntoIsTakenByOnePressOfSpace) {
    ASSERT_TRUE(WalkTheRings());
    const Object& son = GetObject("son");
    const Vec3 at = son.GetTransform().Position();
    // Four metres off across the living room, facing him, then W held well past the time it takes to get there.
    ASSERT_TRUE(steering.WalkTo(at + 4.0f * Normalized(Vec3(-4, 0, 1.2f)), 0.3f));
    ASSERT_TRUE(steering.Face(at));
    steering.Ahead(2);
    // Tapped directly and once, since Fetch would try again and hide a first press that took
    // nothing.
    steering.Tap();
    Wait(0.8f);
    // Serves the failure message, which tells how far from the son the parent came to a stop.
    const Vec3 stood = ThePlayer()->GetTransform().Position();
    EXPECT_FALSE(son.IsActive()) << "the parent " << std::hypot(stood.x - at.x, stood.z - at.z) << " from him";
    EXPECT_TRUE(WaitFor(Stage::GRAB_FOOD)) << "the voice goes on to the soup";
}

TEST_F(TutorialRunTest, TheVoiceLeadsThroughEveryStageAndThePracticeIsRepeatedUntilPassed) {
    ASSERT_TRUE(WalkTheRings());
    ASSERT_TRUE(Fetch("son"));
    ASSERT_TRUE(WaitFor(Stage::GRAB_FOOD));
    ASSERT_TRUE(Fetch("tutorial_soup"));
    ASSERT_TRUE(WaitFor(Stage::GRAB_WATER));
    ASSERT_TRUE(Fetch("tutorial_water"));
    ASSERT_TRUE(WaitFor(Stage::DROP));
    ASSERT_TRUE(DropAtHatch(false));
    // The son, the soup and the water.
    EXPECT_EQ(InShelter(), 3);

    ASSERT_TRUE(WaitFor(Stage::SPECIALS));
    steering.WalkTo(HALL_DOOR_WEST);
    steering.WalkTo(HALL_DOOR_EAST);
    steering.WalkTo(KITCHEN_DOOR_WEST);
    steering.WalkTo(KITCHEN_DOOR_EAST);
    ASSERT_TRUE(Fetch("radio"));

    // The first practice run: the parent stands about, and the house is put back.
    ASSERT_TRUE(WaitFor(Stage::TIMED_SCAVENGE));
    const Vec3 practiceStart = ThePlayer()->GetTransform().Position();
    EXPECT_FALSE(GetObject("Run/Screen/TutorialGUI/Goal/Count").IsActiveInScene()) << "not before the watch starts";
    // Gives the voice up to 40 seconds to finish before the watch starts; the extra frame after
    // the loop lets the goal strip show its count.
    for (int frame = 0; frame < 40 * 64 && !Scene::Find<GameFlow>()->GameRunning(); ++frame) Frames();
    Frames();
    EXPECT_TRUE(GetObject("Run/Screen/TutorialGUI/Goal/Count").IsActiveInScene());
    EXPECT_EQ(Counted(), "Down: 3 of 9") << "what is down already counts";
    // Long enough for the whole practice to run out with nothing brought in. The checks below then
    // show the reset: same stage, the radio back in its place, empty hands, the parent back at the
    // start, and the three earlier items still down.
    Wait(100);
    EXPECT_EQ(Driver()->CurrentStage(), Stage::TIMED_SCAVENGE);
    EXPECT_TRUE(GetObject("radio").IsActive());
    EXPECT_TRUE(Carried().IsInventoryEmpty());
    EXPECT_EQ(InShelter(), 3);
    EXPECT_NEAR(glm::distance(ThePlayer()->GetTransform().Position(), practiceStart), 0, 0.5f);

    // The second: nine in, and the parent at the hatch when the watch rings.
    const auto& movement = *ThePlayer()->Find<PlayerMovement>();
    // The parent is held still between the two practice runs, and steering would get nowhere until
    // the block is lifted.
    for (int second = 0; second < 40 && movement.IsBlocked(); ++second) Wait(1);
    ASSERT_FALSE(movement.IsBlocked());
    ASSERT_TRUE(Fetch("radio"));
    ASSERT_TRUE(Fetch("padlock"));
    steering.WalkTo(KITCHEN_DOOR_WEST);
    ASSERT_TRUE(Fetch("firstaid"));
    ASSERT_TRUE(Fetch("water"));
    ASSERT_TRUE(DropAtHatch(false));
    // Three from before, with the radio, the padlock, the first aid and the water: 3 + 4 = 7. The
    // handbook and the torch below make it nine.
    EXPECT_EQ(Counted(), "Down: 7 of 9");
    ASSERT_TRUE(Fetch("handbook"));
    ASSERT_TRUE(Fetch("torch"));
    ASSERT_TRUE(DropAtHatch(false));
    EXPECT_GE(InShelter(), 9);
    // Nine are in before the watch has run out, so the parent, left standing at the hatch, has
    // only to wait for it to ring.
    EXPECT_GT(Scene::Find<Watch>()->TimeLeft(), 0);

    ASSERT_TRUE(WaitFor(Stage::OUTRO, 80));
    // Ends as soon as the scene changes, which leads to the empty level that the fixture wrote.
    for (int second = 0; second < 60 && Scene::Name() == "tutorial"; ++second) Wait(1);
    EXPECT_EQ(Scene::Name(), "level_survival");
    EXPECT_TRUE(Session().GotToBunker());
    EXPECT_GE(Session().CollectedItems().size(), 10u);  // the suitcase comes with the end
}

}  // namespace

namespace {

TEST_F(TutorialRunTest, HoldingGrabThroughTwoChecksSkipsTheRestOfALine) {
    Wait(2);
    Tap(OVERLAY_OK);
    const GameFlow& flow = *Scene::Find<GameFlow>();
    for (int frame = 0; frame < 10 * 64 && flow.GmanText().empty(); ++frame) Frames();
    // A copy, so that the later check compares with these words whatever the flow says by then.
    const std::string first = flow.GmanText();
    ASSERT_EQ(first, Localized("tut_intro_01"));

    Wait(2);  // a line of its length stays for eight seconds
    EXPECT_EQ(flow.GmanText(), first);
    Input::BindButton("Grab", Key::Space);  // as the game does
    Input::PostKey(Key::Space, true);
    // With the two seconds before it, the line has been up for little more than three of its
    // eight, so the next line can only have come through the held key.
    Wait(1.1f);
    Input::PostKey(Key::Space, false);
    EXPECT_EQ(flow.GmanText(), Localized("tut_intro_02"));
}

}  // namespace

namespace {

/// How far out the drawn ring of a marker reaches on the floor, at the size that it has grown to.
float DrawnRadius(const Object& marker) {
    const Object* visual = marker.FindChild("Visual");
    const ModelRenderer* renderer = visual ? visual->Find<ModelRenderer>() : nullptr;
    // Nothing drawn gives 0, which the caller's check for more than 0.5 turns into a failure.
    if (!renderer || !renderer->GetModel()) return 0;
    float radius = 0;
    for (const Model::Joint& joint : renderer->GetModel()->Joints()) {
        const Bounds bounds = joint.mesh->GetBounds();
        // The farthest reach from the model's middle along x or z over its meshes: bounds from
        // -0.8 to 1.0 in both give 1.0.
        radius = std::max({radius, bounds.max.x, -bounds.min.x, bounds.max.z, -bounds.min.z});
    }
    // The width's scale stands for both directions on the floor. It is the scale of this moment,
    // so the ring must have finished growing before the call.
    return radius * visual->GetTransform().WorldScale().x;
}

TEST_F(TutorialRunTest, StandingAnywhereInsideADrawnRingCounts) {
    Wait(1);
    Object& parent = *ThePlayer();
    // Far outside the rings, so that each placing on a spot is a fresh entry.
    const Vec3 away = GetObject("Lawn").GetTransform().Position() + Vec3(0, 0, 30);
    for (const char* name : {"MoveMarker1", "MoveMarker2", "ExploreMarker"}) {
        Object& marker = GetObject(name);
        marker.Find<Marker>()->Show(true);
        Wait(0.6f);
        const float radius = DrawnRadius(marker);
        ASSERT_GT(radius, 0.5f) << name;
        const Vec3 middle = marker.GetTransform().Position();
        // The middle, and just inside the rim all round, where a newcomer stops on seeing the ring underfoot.
        std::vector<Vec3> spots{middle};
        for (int step = 0; step < 8; ++step) {
            // Eight steps of 45 degrees go once round; step 2, at 90 degrees, lies at 0.9 of the
            // radius along x.
            const float angle = glm::radians(45.0f * step);
            spots.push_back(middle + Vec3(std::sin(angle), 0, std::cos(angle)) * (radius * 0.9f));
        }
        for (const Vec3& spot : spots) {
            // Without this step away, the parent would still be the user from the spot before, and
            // the check would pass without proving anything about the new one.
            parent.GetTransform().SetPosition(away);
            Frames(3);
            parent.GetTransform().SetPosition(spot);
            Frames(3);
            EXPECT_EQ(marker.Find<Marker>()->CurrentUser(), &parent)
                << name << " at " << spot.x - middle.x << ", " << spot.z - middle.z << " from its middle";
        }
    }
}

}  // namespace

namespace {

// An object without a placement gives an empty rectangle, which overlaps no part of the screen.
Rect OnScreen(const Object& object) {
    const std::optional<UiPlacement> placement = Canvas::PlacementOf(object);
    return placement ? placement->Around(placement->local) : Rect{};
}

/// The pixels over which the main camera draws what `object` holds, none when it lies behind the camera.
std::optional<Rect> Drawn(const Object& object) {
    const Camera* camera = Camera::Main();
    ModelRenderer* renderer = object.Find<ModelRenderer>();
    const std::optional<Bounds> bounds = renderer ? renderer->WorldBounds() : std::nullopt;
    if (!camera || !bounds) return std::nullopt;
    // Turned inside out to begin with, so that the first point taken in sets both corners.
    Vec2 low(INFINITY), high(-INFINITY);
    if (!TakeInOnScreen(*camera, *bounds, low, high)) return std::nullopt;
    return Rect::Between(low, high);
}

// Rectangles that merely touch do not overlap: one that ends at x = 100 is clear of one that
// starts there.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

// Shared edges count as inside, so a rectangle as large as the screen still fits it.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

struct Shape {
    const char* name;
    int width, height;
};
// All are 1080 high, so just the width changes from one to the next.
constexpr std::array SHAPES{Shape{"16:9", 1920, 1080}, Shape{"4:3", 1440, 1080}, Shape{"21:9", 2520, 1080}};

TEST_F(TutorialRunTest, TheHatchStartsInSightClearOfTheWalkingStickOnEveryShape) {
    Wait(1);
    for (const Shape& shape : SHAPES) {
        Screen::SetSize(shape.width, shape.height);
        // The layout and the camera need frames to follow the new size before anything is
        // measured.
        Frames(2);
        const std::optional<Rect> hatch = Drawn(GetObject("House/Hatch/Collar"));
        ASSERT_TRUE(hatch) << shape.name;
        EXPECT_TRUE(Inside(*hatch, Rect{0, 0, Screen::Size().x, Screen::Size().y})) << shape.name;
        EXPECT_FALSE(Overlap(*hatch, OnScreen(GetObject("Run/Screen/Main/Controls/Stick/Base")))) << shape.name;
    }
}

TEST_F(TutorialRunTest, TheClosedControlsCardLeavesNoShadeOverAnyShapeOfScreen) {
    Wait(2);
    // Comes before the first change of size, because the place of the OK holds for 1280 x 720.
    Tap(OVERLAY_OK);
    Wait(1);
    for (const Shape& shape : SHAPES) {
        Screen::SetSize(shape.width, shape.height);
        Frames(2);
        EXPECT_FALSE(
            Overlap(OnScreen(GetObject("Run/Screen/Hands/Shade")), Rect{0, 0, Screen::Size().x, Screen::Size().y}))
            << shape.name;
    }
}

TEST_F(TutorialRunTest, TheRadiosWordsLieOnTheScreenClearOfTheBannerAndOfTheRingThatTheyAskFor) {
    Wait(2);
    Tap(OVERLAY_OK);
    const GameFlow& flow = *Scene::Find<GameFlow>();
    // Checks the line now being spoken on each shape. `ring` names the marker that the words must
    // leave free, or is null when no ring is asked for; `where` picks the upper or the lower place
    // of the speech.
    const auto checkTheScreen = [this, &flow](const char* ring, std::string_view where = "Low") {
        for (int frame = 0; frame < 20 * 64 && flow.GmanText().empty(); ++frame) Frames();
        ASSERT_FALSE(flow.GmanText().empty()) << ring;
        const std::string voice = "Run/Screen/TutorialGUI/" + std::string(where) + "/Voice/";
        for (const Shape& shape : SHAPES) {
            Screen::SetSize(shape.width, shape.height);
            Wait(0.6f);  // the speech slides in
            const Rect speech = OnScreen(GetObject(voice + "Back"));
            const Rect wireless = OnScreen(GetObject(voice + "Wireless"));
            // Shows that the speech is really up: an empty rectangle would pass the checks for
            // overlap below.
            EXPECT_GT(speech.width * speech.height, 0) << (ring ? ring : where) << " at " << shape.name;
            const Rect banner = OnScreen(GetObject("Run/Screen/TutorialGUI/Goal"));
            const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
            EXPECT_TRUE(Inside(speech, screen)) << (ring ? ring : where) << " at " << shape.name;
            EXPECT_TRUE(Inside(banner, screen)) << (ring ? ring : where) << " at " << shape.name;
            for (const Rect& part : {speech, wireless}) {
                EXPECT_FALSE(Overlap(part, banner)) << (ring ? ring : where) << " at " << shape.name;
                if (ring == nullptr) continue;
                // A ring behind the camera has no pixels to cover, so there is nothing to compare.
                if (const std::optional<Rect> drawn = Drawn(GetObject(std::string("House/") + ring + "/Visual"))) {
                    EXPECT_FALSE(Overlap(part, *drawn))
                        << (ring ? ring : where) << " at " << shape.name << ": " << part.x << "," << part.y << " "
                        << part.width << "x" << part.height << " ring " << drawn->x << "," << drawn->y << " "
                        << drawn->width << "x" << drawn->height;
                }
            }
        }
    };

    ASSERT_TRUE(WaitFor(Stage::MOVE1));
    checkTheScreen("MoveMarker1");
    ASSERT_TRUE(steering.WalkTo(GetObject("MoveMarker1").GetTransform().Position(), 0.3f));
    ASSERT_TRUE(WaitFor(Stage::MOVE2));
    checkTheScreen("MoveMarker2");
    ASSERT_TRUE(steering.WalkTo(GetObject("MoveMarker2").GetTransform().Position(), 0.3f));
    ASSERT_TRUE(WaitFor(Stage::EXPLORE));
    checkTheScreen("ExploreMarker");
    steering.WalkTo(HALL_DOOR_WEST);
    steering.WalkTo(HALL_DOOR_EAST);
    ASSERT_TRUE(steering.WalkTo(GetObject("ExploreMarker").GetTransform().Position(), 0.3f));

    // With the carried strip up at the foot of the screen, the speech moves up under the banner.
    ASSERT_TRUE(WaitFor(Stage::GRAB_SON));
    checkTheScreen(nullptr, "High");
    // The lower speech has no placement while the upper one is in use, and so has no width.
    EXPECT_EQ(OnScreen(GetObject("Run/Screen/TutorialGUI/Low/Voice/Back")).width, 0);
    EXPECT_FALSE(Overlap(OnScreen(GetObject("Run/Screen/TutorialGUI/High/Voice/Back")),
                         OnScreen(GetObject("Run/Screen/Main/Inventory"))));
}

}  // namespace
