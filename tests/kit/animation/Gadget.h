// A scene script with one member of each kind that tweens and bindings reach by name, and a world-wide log of what
// was done to it: tween messages ("Started Name"), handler calls and property writes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "engine/reflection/Reflection.h"
#include "kit/animation/tweens/zdTweenPlayableBase.h"
#include "kit/core/zdControl.h"

class Gadget : public engine::Component {
public:
    // The strings are the names that scene text, bindings and tweens look members up by, so
    // renaming one breaks the YAML in the tests. Pause is an Event yet is registered as a Field,
    // which gives bindings an event to find by that route as well.
    static void Describe(engine::TypeBuilder<Gadget>& type) {
        type.Field("level", &Gadget::level)
            .Field("count", &Gadget::count)
            .Field("tint", &Gadget::tint)
            .Field("shade", &Gadget::shade)
            .Field("place", &Gadget::place)
            .Field("size", &Gadget::size)
            .Field("turn", &Gadget::turn)
            .Field("note", &Gadget::note)
            .Field("Pause", &Gadget::Pause)
            .Property("Brightness", &Gadget::Brightness, &Gadget::SetBrightness)
            .Property("Reading", &Gadget::Reading)
            .Event("Pinged", &Gadget::Pinged)
            .Event("Counted", &Gadget::Counted)
            .Event("Touched", &Gadget::Touched)
            .Method("Ping", &Gadget::Ping)
            .Method("Take", &Gadget::Take)
            .Method("TakeText", &Gadget::TakeText)
            .Method("Slowly", &Gadget::Slowly)
            .Method("TweenStarted", &Gadget::Heard<'S'>)
            .Method("TweenStopped", &Gadget::Heard<'s'>)
            .Method("TweenReset", &Gadget::Heard<'R'>)
            .Method("TweenCompleted", &Gadget::Heard<'C'>)
            .Method("TweenPaused", &Gadget::Heard<'P'>)
            .Method("TweenResumed", &Gadget::Heard<'r'>);
    }

    static std::vector<std::string>& Log() { return engine::Service<Lines>().lines; }
    // Hands over the collected lines and leaves the log empty, so each check sees what happened
    // since the previous one.
    static std::vector<std::string> Drain() { return std::exchange(Log(), {}); }

    float Brightness() const { return brightness; }
    // Stores the value before logging and before onWrite, so a callback that reads Brightness or
    // restarts a tween sees the new value. The log cuts the fraction off: 2.5 is written as
    // "Brightness 2".
    void SetBrightness(float value) {
        brightness = value;
        Log().push_back("Brightness " + std::to_string(static_cast<int>(value)));
        if (onWrite) onWrite();
    }
    // Registered without a setter, to serve as a target that cannot be written.
    float Reading() const { return 7; }

    void Ping() { Log().push_back(GetObject().Name() + ".Ping"); }
    void Take(int value) { Log().push_back(GetObject().Name() + ".Take " + std::to_string(value)); }
    void TakeText(std::string value) { Log().push_back("TakeText " + value); }
    engine::Routine Slowly() {
        co_await engine::Seconds(0.5f);
        Log().push_back(GetObject().Name() + ".Slowly");
    }

    // One handler serves the six tween messages, told apart by letter. Case matters: 'S' is
    // started and 's' stopped, 'R' reset and 'r' resumed, so a started tween named Glow logs "S
    // Glow".
    template <char WHAT>
    void Heard(zdTweenPlayableBase& tween) {
        Log().push_back(std::string(1, WHAT) + " " + tween.TweenName());
    }

    // Writes to these fields leave no line in the log, unlike writes through SetBrightness.
    float level = 0;
    int count = 0;
    engine::Color32 tint{0, 0, 0, 255};
    engine::Color shade{0, 0, 0, 1};
    engine::Vec3 place{0};
    engine::Vec2 size{0};
    engine::Quat turn{1, 0, 0, 0};
    std::string note;
    float brightness = 0;

    engine::Event<> Pause;
    engine::Event<> Pinged;
    engine::Event<zdControl&, int> Counted;
    engine::Event<Gadget&> Touched;

    // Runs at the end of SetBrightness when set. Clear it before the locals it captures go out of
    // scope.
    std::function<void()> onWrite;

private:
    struct Lines {
        std::vector<std::string> lines;
    };
};
