/*
 * Keeps the running tweens in one shared list and advances those with an active object each frame.
 * Advance turns elapsed time into a way from 0 to 1 and hands the tween's callback the old and the
 * new way. Moves, turns and shakes apply just the difference, while scales and colours are
 * computed afresh from their start. An entry whose object is null is over and is removed after the
 * pass.
 */
#include "engine/animation/Tween.h"

#include <functional>
#include <list>

#include "engine/core/Clock.h"
#include "engine/core/Service.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Message.h"

namespace engine {
namespace {

/// Radians a second on each axis; unrelated, so that a shake does not trace a line.
const Vec3 SHAKE_RATES{71, 89, 59};

/// Takes an object from one part of its way to another; the way runs from 0 to 1.
using Apply = std::function<void(Object& object, float before, float now)>;

struct Running {
    Ref<Object> object;
    Timing timing;
    Apply apply;
    double elapsed = 0;
    float way = 0;

    void Advance() {
        elapsed += Clock::FrameTime();
        // A length of 0 counts as one finished leg, so a tween that does not repeat lands on its
        // end in its first step.
        const double legs = timing.seconds > 0 ? elapsed / timing.seconds : 1;
        Object& target = *object;
        const float before = way;
        if (timing.repeat == Repeat::Never && legs >= 1) {
            way = 1;
            // Marks the entry as over; `target` was taken before this so that the last step can
            // still be applied.
            object = nullptr;
        } else {
            const auto time = static_cast<float>(legs - std::floor(legs));
            // For legs of 2 seconds, 2.5 elapsed is 1.25 legs: time 0.25, returning, so the curve
            // is read at 0.75.
            const bool isReturning = timing.repeat == Repeat::PingPong && std::fmod(legs, 2) >= 1;
            way = Eased(timing.ease, isReturning ? 1 - time : time);
        }
        Guarded(target.GetTransform(), [&](Component&) { apply(target, before, way); });
    }
};

struct Tweens : System {
    /// A list, because a tween's callback may start others.
    std::list<Running> running;

    void OnAnimate() override {
        if (Clock::FrameTime() == 0) return;
        for (Running& tween : running) {
            if (tween.object && tween.object->IsActiveInScene()) tween.Advance();
        }
        running.remove_if([](const Running& tween) { return !tween.object; });
    }
};

void Start(Object& object, Timing timing, Apply apply) {
    Service<Tweens>().running.push_back({&object, timing, std::move(apply)});
}

void Displace(Object& object, Vec3 distance) {
    object.GetTransform().SetPosition(object.GetTransform().Position() + distance);
}

}  // namespace

void Tween::MoveBy(Object& object, Vec3 distance, Timing timing) {
    // Fixed at the start, so that turning the object on the way does not bend its path.
    const Vec3 inWorld = object.GetTransform().DirectionToWorld(distance);
    Start(object, timing,
          [inWorld](Object& moved, float before, float now) { Displace(moved, inWorld * (now - before)); });
}

void Tween::RotateBy(Object& object, Vec3 turns, Timing timing) {
    Start(object, timing, [degrees = turns * 360.0f](Object& turned, float before, float now) {
        Transform& transform = turned.GetTransform();
        // The turn from the old angles to the new, put on top of the present rotation, so turns
        // from elsewhere are kept.
        const Quat step = glm::conjugate(FromEuler(degrees * before)) * FromEuler(degrees * now);
        transform.SetLocalRotation(glm::normalize(transform.LocalRotation() * step));
    });
}

void Tween::ScaleTo(Object& object, Vec3 scale, Timing timing) {
    Start(object, timing, [from = object.GetTransform().LocalScale(), scale](Object& scaled, float, float now) {
        scaled.GetTransform().SetLocalScale(glm::mix(from, scale, now));
    });
}

void Tween::ScaleBy(Object& object, Vec3 factors, Timing timing) {
    ScaleTo(object, object.GetTransform().LocalScale() * factors, timing);
}

void Tween::GrowBy(Object& object, Vec3 amount, Timing timing) {
    ScaleTo(object, object.GetTransform().LocalScale() + amount, timing);
}

void Tween::Shake(Object& object, Vec3 amount, float seconds) {
    // With linear easing `way * seconds` is the time elapsed, so the jitter is as quick for any
    // length. The sine is 0 at the start and the last factor 0 at the end, so the steps add up to
    // nothing.
    const auto offsetAt = [=](float way) { return amount * glm::sin(SHAKE_RATES * way * seconds) * (1 - way); };
    Start(object, {seconds, Ease::Linear},
          [offsetAt](Object& shaken, float before, float now) { Displace(shaken, offsetAt(now) - offsetAt(before)); });
}

void Tween::Blend(Object& object, Color from, Color to, Timing timing, std::string methodName) {
    Start(object, timing, [from, to, name = std::move(methodName)](Object& receiver, float, float now) {
        Send(receiver, name, from + (to - from) * now);
    });
}

void Tween::StopAll(const Object& object) {
    for (Running& tween : Service<Tweens>().running) {
        // Not erased here, since a callback may call this while OnAnimate walks the list.
        if (tween.object == &object) tween.object = nullptr;
    }
}

}  // namespace engine
