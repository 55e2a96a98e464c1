// Steers the parent through a house as a player would: at a keyboard (W walks, Q and E turn, Space grabs, all through
// the stand-in for fingers), or with fingers on the screen (one holds the stick forward, one drags the turn panel
// sideways, one taps). It aims by the heading that the turns ask for, which the parent follows smoothly.
#pragma once

#include <cmath>
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "scavenge/player/PlayerMovement.h"

class Steering {
public:
    enum class Hands { Keys, Fingers };

    /// `frame` runs the game by one frame.
    Steering(std::function<void()> frame, std::function<engine::Object*()> player, Hands hands = Hands::Keys)
        : _frame(std::move(frame)), _player(std::move(player)), _hands(hands) {}
    ~Steering() { Let(); }

    /// Walks until the parent is within `within` of `target` on the ground; false when that takes too long.
    /// Held by something in the way, as one of the family or a thing on the floor holds one who walks straight at it,
    /// it turns aside for a moment, one way and then the other, as a player does.
    bool WalkTo(engine::Vec3 target, float within = 0.6f, float seconds = 20) {
        engine::Vec3 last{0};
        int still = 0, aside = 0;
        float side = 1;
        for (int frame = 0; frame < seconds * 64; ++frame) {
            engine::Object* player = _player();
            if (!player) break;
            const engine::Vec3 at = player->GetTransform().Position();
            const engine::Vec3 way = target - at;
            if (std::hypot(way.x, way.z) < within) {
                Let();
                return true;
            }
            const float turn = TurnTowards(*player, aside > 0 ? Aside(way, side) : way);
            const bool walking = std::abs(turn) < 30;
            Hold(engine::Key::W, walking);
            still = walking && !HandsBusy(*player) && std::hypot(at.x - last.x, at.z - last.z) < 0.005f ? still + 1 : 0;
            last = at;
            if (still > HELD_FRAMES) {
                still = 0;
                aside = ASIDE_FRAMES;
                side = -side;
            } else if (aside > 0) {
                --aside;
            }
            _frame();
        }
        Let();
        return false;
    }

    /// Turns on the spot until the parent faces `target`.
    bool Face(engine::Vec3 target, float seconds = 4) {
        for (int frame = 0; frame < seconds * 64; ++frame) {
            engine::Object* player = _player();
            if (!player) break;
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

    /// Holds W, or the stick forward, for that long without turning: a player who walks straight at something and
    /// keeps walking once there.
    void Ahead(float seconds) {
        for (int frame = 0; frame < seconds * 64; ++frame) {
            Hold(engine::Key::W, true);
            _frame();
        }
        Let();
    }

    /// A press of Space, or a tap on the screen above the panels.
    void Tap() {
        if (_hands == Hands::Keys) {
            engine::Input::PostKey(engine::Key::Space, true);
            _frame();
            engine::Input::PostKey(engine::Key::Space, false);
        } else {
            engine::Input::PostFingerDown(TAP_FINGER, TAP);
            _frame();
            engine::Input::PostFingerUp(TAP_FINGER);
        }
        _frame();
    }

    /// Lets go of every key and lifts every finger.
    void Let() {
        Hold(engine::Key::W, false);
        Hold(engine::Key::Q, false);
        Hold(engine::Key::E, false);
        if (_turning) {
            engine::Input::PostFingerUp(TURN_FINGER);
            _turning = false;
        }
    }

private:
    // Where the fingers go on a 1280 x 720 screen.
    static constexpr int STICK_FINGER = 11, TURN_FINGER = 12, TAP_FINGER = 13;
    static constexpr engine::Vec2 STICK{200, 200}, TURN{1080, 200}, TAP{640, 690};
    static constexpr float DEGREES_PER_PIXEL = 0.3f;  // at the options' sensitivity
    static constexpr float MOST_PIXELS_A_FRAME = 10;

    /// Frames without a step that tell a player something holds the body, and frames spent walking round it.
    static constexpr int HELD_FRAMES = 12, ASIDE_FRAMES = 24;

    static float Heading(engine::Vec3 way) { return glm::degrees(std::atan2(way.x, way.z)); }
    /// A take or a drop holds the parent still for a moment too.
    static bool HandsBusy(const engine::Object& player) {
        const auto* animator = player.Find<engine::Animator>();
        return animator && (animator->GetBool("grabbing") || animator->GetBool("dropping"));
    }
    /// The way turned 60 degrees to the right (`side` 1) or the left (-1).
    static engine::Vec3 Aside(engine::Vec3 way, float side) {
        const float turn = glm::radians(60.0f * side);
        return {way.x * std::cos(turn) + way.z * std::sin(turn), 0, -way.x * std::sin(turn) + way.z * std::cos(turn)};
    }

    /// Holds Q or E as the way asks and returns how far there is still to turn.
    float TurnTowards(const engine::Object& player, engine::Vec3 way) {
        const auto* movement = player.Find<PlayerMovement>();
        const float asked = movement ? movement->TargetRotation() : player.GetTransform().Angles().y;
        const float turn = engine::TurnBetween(asked, Heading(way));
        if (_hands == Hands::Keys) {
            Hold(engine::Key::E, turn > 2);
            Hold(engine::Key::Q, turn < -2);
        } else if (std::abs(turn) > 1) {
            DragTurn(engine::Clamp(turn / DEGREES_PER_PIXEL, -MOST_PIXELS_A_FRAME, MOST_PIXELS_A_FRAME));
        }
        return turn;
    }

    /// Moves the finger on the turn panel, putting it down afresh before it leaves the panel.
    void DragTurn(float pixels) {
        if (_turning && std::abs(_turnAt.x - TURN.x) > 150) {
            engine::Input::PostFingerUp(TURN_FINGER);
            _turning = false;
            _frame();
        }
        if (!_turning) {
            _turnAt = TURN;
            engine::Input::PostFingerDown(TURN_FINGER, _turnAt);
            _turning = true;
            _frame();
        }
        _turnAt.x += pixels;
        engine::Input::PostFingerMove(TURN_FINGER, _turnAt);
    }

    void Hold(engine::Key key, bool held) {
        bool& state = key == engine::Key::W ? _w : key == engine::Key::Q ? _q : _e;
        if (state == held) return;
        state = held;
        if (_hands == Hands::Keys) {
            engine::Input::PostKey(key, held);
        } else if (key == engine::Key::W && held) {
            engine::Input::PostFingerDown(STICK_FINGER, STICK);
            _frame();
            engine::Input::PostFingerMove(STICK_FINGER, STICK + engine::Vec2(0, 200));
        } else if (key == engine::Key::W) {
            engine::Input::PostFingerUp(STICK_FINGER);
        }
    }

    std::function<void()> _frame;
    std::function<engine::Object*()> _player;
    Hands _hands;
    bool _w = false, _q = false, _e = false;
    bool _turning = false;
    engine::Vec2 _turnAt{0};
};
