// A test with the game's services, a floor, the father ready to run and the run's touch controls on a canvas.
// The controls fill the 1280 x 720 screen: the left half walks, the right half turns, a tap anywhere grabs.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "kit/KitTypes.h"
#include "scavenge/player/PlayerInteraction.h"
#include "scavenge/player/PlayerInventory.h"
#include "scavenge/player/PlayerMovement.h"
#include "scavenge/player/PlayerTypes.h"
#include "scavenge/props/PropTypes.h"
#include "scavenge/run/RunTypes.h"
#include "scavenge/tutorial/TutorialTypes.h"
#include "scavenge/widgets/WidgetTypes.h"
#include "screens/ScreenTypes.h"
#include "tests/data/support/ServicesTest.h"

class PlayerTest : public ServicesTest {
protected:
    static constexpr engine::Vec2 STICK{200, 200};
    static constexpr engine::Vec2 TURN{1080, 200};

    PlayerTest() {
        RegisterKitTypes();
        RegisterRunTypes();
        RegisterPropTypes();
        RegisterPlayerTypes();
        RegisterTutorialTypes();
        RegisterWidgetTypes();
        RegisterScreenTypes();
        StartServices();
    }

    /// The house: the run's sounds, a floor, the father at the origin facing +z or turned by `yaw` degrees, the
    /// controls, and `objects`.
    void EnterHouse(std::string_view objects = "", float yaw = 0) {
        std::string scene = fmt::format(
            "[{{name: Sounds, components: {{AudioCollectionLoader: {{_audioCollection: Audio/Run}}}}}}, "
            "{{name: Floor, layer: Room, components: {{BoxCollider: {{center: [0, -0.5, 0], size: [60, 1, 60]}}}}}}, "
            "{{name: Player, template: Player/Dad, rotation: [0, {}, 0]}}, "
            "{{name: Screen, components: {{Canvas: {{}}, UiDispatcher: {{}}}}, children: [{{template: "
            "Run/Controls}}]}}, "
            "{{name: Shelf, components: {{ShelterInventory: {{}}}}}}",
            yaw);
        if (!objects.empty()) scene += ", " + std::string(objects);
        EnterScene("house", scene + "]");
        Frames(2);
    }

    /// Something to carry, `weight` slots of it, with its icon named after it.
    static std::string Supply(std::string_view name, engine::Vec3 at, int weight = 1) {
        return fmt::format(
            "{{name: {0}, template: House/Supply, position: [{1}, {2}, {3}], "
            "components: {{Item: {{_survivalName: {0}, _iconName: icon_{0}, _weight: {4}}}}}}}",
            name, at.x, at.y, at.z, weight);
    }

    /// A finger that goes down and stays, moving by `delta` at once.
    void HoldDrag(engine::Vec2 from, engine::Vec2 delta) {
        engine::Input::PostFingerDown(1, from);
        Frames();
        engine::Input::PostFingerMove(1, from + delta);
        Frames();
    }
    void Release() {
        engine::Input::PostFingerUp(1);
        Frames();
    }

    static engine::Object& Player() { return GetObject("Player"); }
    static PlayerMovement& Movement() { return Get<PlayerMovement>("Player"); }
    static PlayerInteraction& Interaction() { return Get<PlayerInteraction>("Player"); }
    static PlayerInventory& Carried() { return Get<PlayerInventory>("Player"); }
};
