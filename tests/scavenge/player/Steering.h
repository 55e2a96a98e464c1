// Steers the parent through a house as a player at a keyboard would: W walks, Q and E turn and Space grabs, all
// through the stand-in for fingers. It aims by the heading that the turns ask for, which the parent follows smoothly.
#pragma once

#include <cmath>
#include <functional>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "scavenge/player/PlayerMovement.h"

class Steering {
public:
    /// `frame` runs the game by one frame.
    Steering(std::function<void()> frame, std::function<engine::Object*()> player)
        : _frame(std::move(frame)), _player(std::move(player)) {}
    ~Steering() { Let(); }

    /// Walks until the parent is within `within` of `target` on the ground; false when that takes too long.
    bool WalkTo(engine::Vec3 target, float within = 0.6f, float seconds = 20) {
        for (int frame = 0; frame < seconds * 64; ++frame) {
            engine::Object* player = _player();
            if (!player) return false;
            const engine::Vec3 way = target - player->GetTransform().Position();
            if (std::hypot(way.x, way.z) < within) {
                Let();
                return true;
            }
            const float turn = TurnTowards(*player, way);
            Hold(engine::Key::W, std::abs(turn) < 30);
            _frame();
        }
        Let();
        return false;
    }

    /// Turns on the spot until the parent faces `target`.
    bool Face(engine::Vec3 target, float seconds = 4) {
        for (int frame = 0; frame < seconds * 64; ++frame) {
            engine::Object* player = _player();
            if (!player) return false;
            const float turn = TurnTowards(*player, target - player->GetTransform().Position());
            Hold(engine::Key::W, false);
            if (std::abs(turn) < 3 &&
                std::abs(engine::TurnBetween(player->GetTransform().Angles().y,
                                             Heading(target - player->GetTransform().Position()))) < 6) {
                Let();
                return true;
            }
            _frame();
        }
        Let();
        return false;
    }

    /// A press of Space, as a tap on the screen.
    void Tap() {
        engine::Input::PostKey(engine::Key::Space, true);
        _frame();
        engine::Input::PostKey(engine::Key::Space, false);
        _frame();
    }

    /// Lets go of every key.
    void Let() {
        Hold(engine::Key::W, false);
        Hold(engine::Key::Q, false);
        Hold(engine::Key::E, false);
    }

private:
    static float Heading(engine::Vec3 way) { return glm::degrees(std::atan2(way.x, way.z)); }

    /// Holds Q or E as the way asks and returns how far there is still to turn.
    float TurnTowards(const engine::Object& player, engine::Vec3 way) {
        const auto* movement = player.Find<PlayerMovement>();
        const float asked = movement ? movement->TargetRotation() : player.GetTransform().Angles().y;
        const float turn = engine::TurnBetween(asked, Heading(way));
        Hold(engine::Key::E, turn > 2);
        Hold(engine::Key::Q, turn < -2);
        return turn;
    }

    void Hold(engine::Key key, bool held) {
        bool& state = key == engine::Key::W ? _w : key == engine::Key::Q ? _q : _e;
        if (state == held) return;
        state = held;
        engine::Input::PostKey(key, held);
    }

    std::function<void()> _frame;
    std::function<engine::Object*()> _player;
    bool _w = false, _q = false, _e = false;
};
