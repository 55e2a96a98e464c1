// The drill played as a newcomer plays it: by what is on the screen. The player looks for the glowing ring where the
// camera draws it, walks there with the keys, and looks again, without ever being told where a ring lies.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/model/ModelRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "scavenge/tutorial/ScavengeTutorialDriver.h"
#include "tests/play/HousePlay.h"
#include "tests/scavenge/player/Steering.h"
#include "tests/scavenge/support/Houses.h"
#include "tests/support/Pixels.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Driver.h"

using namespace engine;
using Stage = ScavengeTutorialDriver::ETutorialStage;

namespace {

/// Fewer pixels of the ring's glowing inks than this are a speck, not a ring that a player would make out.
constexpr int FEWEST_RING_PIXELS = 150;
/// How near a pixel must come to one of the inks; the software renderer rounds a little.
constexpr int INK_TOLERANCE = 6;
constexpr float TURN_STEP_DEGREES = 45;
constexpr int LOOKS_BEFORE_MOVING_ON = 9;  // a full turn on the spot, and one look more

/// The drawing of the parts of the drill's ring that glow: which meshes they are, and in which inks they glow.
struct RingLook {
    std::vector<const Mesh*> meshes;
    std::vector<Color32> inks;
};

/// What the ring is made of, taken from the model that the drill's rings share.
RingLook LookOfTheRing() {
    RingLook look;
    const Object* visual = Scene::Find("House/MoveMarker1/Visual");
    const ModelRenderer* renderer = visual ? visual->Find<ModelRenderer>() : nullptr;
    if (!renderer || !renderer->GetModel()) return look;
    for (const Model::Joint& joint : renderer->GetModel()->Joints()) {
        look.meshes.push_back(joint.mesh.get());
        // A vertex without light in its alpha glows in its own colour.
        for (const Color32 color : joint.mesh->Colors()) {
            const Color32 ink{color.r, color.g, color.b, 255};
            if (color.a == 0 && std::ranges::find(look.inks, ink) == look.inks.end()) look.inks.push_back(ink);
        }
    }
    return look;
}

bool IsInk(Color32 pixel, const std::vector<Color32>& inks) {
    return std::ranges::any_of(inks, [pixel](Color32 ink) {
        return std::abs(pixel.r - ink.r) <= INK_TOLERANCE && std::abs(pixel.g - ink.g) <= INK_TOLERANCE &&
               std::abs(pixel.b - ink.b) <= INK_TOLERANCE;
    });
}

/// The pixels, bottom row first as the screen has them, over which the camera laid a ring's draw.
struct PixelBox {
    int left = 0, bottom = 0, right = -1, top = -1;
};

std::optional<PixelBox> OnScreen(const DrawList::Draw& draw, const Mat4& viewProjection, int width, int height) {
    const Bounds bounds = draw.mesh->GetBounds();
    Vec2 low(1e9f), high(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        const Vec4 clip = viewProjection * draw.toWorld * Vec4(local, 1);
        if (clip.w <= 0) return std::nullopt;
        const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(width, height);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    PixelBox box{std::max(0, static_cast<int>(low.x)), std::max(0, static_cast<int>(low.y)),
                 std::min(width - 1, static_cast<int>(high.x)), std::min(height - 1, static_cast<int>(high.y))};
    if (box.right < box.left || box.top < box.bottom) return std::nullopt;
    return box;
}

class DrillBySight : public testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<Driver>(GameOptions{.window = Driver::Offscreen(),
                                                    .dataFolder = data.Path(),
                                                    .calendar = Clock::ParseLocal("2026-06-01T10:20:30"),
                                                    .locale = "en"});
        // Only the looks are drawn, which the software renderer makes slow enough.
        Service<Renderer>().SetDrawsFrames(false);
    }

    static Stage CurrentStage() {
        const auto* voice = Scene::Find<ScavengeTutorialDriver>();
        return voice ? voice->CurrentStage() : Stage::NONE;
    }

    bool Reach(Stage stage, double seconds = 60) {
        return game->WaitFor([stage] { return CurrentStage() == stage; }, seconds);
    }

    /// Where on the floor the player sees a ring now: in the picture on the screen, the ring's inks where the camera
    /// laid the ring's draws. None when no ring is to be made out.
    std::optional<Vec3> LookForTheRing() {
        const Object* eye = Scene::FindTagged("MainCamera");
        Camera* camera = eye ? eye->Find<Camera>() : nullptr;
        if (!camera || ring.meshes.empty()) return std::nullopt;
        DrawList drawn;
        camera->Compose(drawn);
        const Bitmap screen = CaptureScreen();

        Vec2 sum(0);
        int pixels = 0;
        std::vector<bool> counted(static_cast<std::size_t>(screen.Width()) * screen.Height());
        for (const DrawList::Draw& draw : drawn.Draws()) {
            if (std::ranges::find(ring.meshes, draw.mesh) == ring.meshes.end()) continue;
            const auto box = OnScreen(draw, drawn.Settings().viewProjection, screen.Width(), screen.Height());
            if (!box) continue;
            for (int y = box->bottom; y <= box->top; ++y) {
                for (int x = box->left; x <= box->right; ++x) {
                    const std::size_t index = static_cast<std::size_t>(y) * screen.Width() + x;
                    if (counted[index] || !IsInk(screen.At(x, y), ring.inks)) continue;
                    counted[index] = true;
                    sum += Vec2(x, y);
                    ++pixels;
                }
            }
        }
        if (pixels < FEWEST_RING_PIXELS) return std::nullopt;
        // The ring lies on the floor: where the ray through the middle of its pixels meets the ground.
        const Ray ray = camera->RayThrough(sum / static_cast<float>(pixels));
        if (ray.direction.y >= 0) return std::nullopt;
        return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    }

    /// Turns on the spot by a step, to the right.
    void TurnAStep() {
        const Transform& body = Parent()->GetTransform();
        const float heading = glm::radians(body.Angles().y + TURN_STEP_DEGREES);
        steering.Face(body.Position() + Vec3(std::sin(heading), 0, std::cos(heading)));
    }

    /// Looks about for the ring, walks to where it is seen and looks again, until the voice moves on; after a full turn
    /// without a sight of it, goes through the next of `ways` into the next room.
    bool FindTheRingAndWalkInto(Stage stage, std::vector<Vec3> ways = {}) {
        int looksWithoutSight = 0;
        for (int look = 0; look < 60 && CurrentStage() == stage; ++look) {
            if (const std::optional<Vec3> seen = LookForTheRing()) {
                looksWithoutSight = 0;
                steering.WalkTo(*seen, 0.3f, 2);
                // The voice checks once a second whether the parent stands in the ring.
                if (game->WaitFor([stage] { return CurrentStage() != stage; }, 1.5)) break;
                continue;
            }
            if (++looksWithoutSight < LOOKS_BEFORE_MOVING_ON || ways.empty()) {
                TurnAStep();
                continue;
            }
            steering.WalkTo(ways.front());
            ways.erase(ways.begin());
            looksWithoutSight = 0;
        }
        return CurrentStage() != stage;
    }

    TempFolder data;
    std::unique_ptr<Driver> game;
    Steering steering{[this] { game->Frames(1); }, &Parent};
    RingLook ring;
};

TEST_F(DrillBySight, EachRingIsFoundOnTheScreenAndWalkedIntoAndIsGoneOnceReached) {
    game->Until("main_menu", 40);
    game->Wait(1.5);
    for (const char* button : {"NewGame", "ModeClassic", "ModeTutorial", "StartGame"}) {
        game->TapWhenReady(button);
        game->Wait(0.6);
    }
    ASSERT_TRUE(game->WaitFor([] { return Scene::Name() == "tutorial"; }, 30));
    game->TapWhenReady("Hands/Panel/Ok");
    ring = LookOfTheRing();
    ASSERT_FALSE(ring.meshes.empty());
    ASSERT_FALSE(ring.inks.empty()) << "the ring glows";

    ASSERT_TRUE(Reach(Stage::INTRO));
    EXPECT_FALSE(LookForTheRing()) << "the first ring grows only once the voice asks for it";
    ASSERT_TRUE(Reach(Stage::MOVE1));
    game->Wait(1);
    ASSERT_TRUE(FindTheRingAndWalkInto(Stage::MOVE1)) << "walk into the ring";
    ASSERT_TRUE(Reach(Stage::MOVE2));
    game->Wait(1);
    ASSERT_TRUE(FindTheRingAndWalkInto(Stage::MOVE2)) << "turn and walk to the next ring";
    ASSERT_TRUE(Reach(Stage::EXPLORE));
    game->Wait(1);
    ASSERT_TRUE(FindTheRingAndWalkInto(Stage::EXPLORE, {TutorialHouse::HALL_DOOR_WEST, TutorialHouse::HALL_DOOR_EAST}))
        << "find the ring in the next room";

    ASSERT_TRUE(Reach(Stage::GRAB_SON));
    game->Wait(1);  // it shrinks away
    for (int turn = 0; turn < 360 / TURN_STEP_DEGREES; ++turn) {
        EXPECT_FALSE(LookForTheRing()) << "a reached ring is gone, and no other is shown";
        TurnAStep();
    }
    EXPECT_EQ(game->TakeStats().errors, 0);
}

}  // namespace
