// The scripted player. It boots the real game, silent and off the screen, runs it at a fixed step as fast as it can and
// plays it through the same input path as a device. Positions are window pixels from the top left.
// Whatever cannot be done throws std::runtime_error.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "engine/core/Geometry.h"
#include "engine/input/Key.h"

class Driver {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 64;

    struct Text {
        std::string path;
        std::string text;
        engine::Rect rect;
        bool overflows;
        bool cutOff;
        int lines;  // 0 where not known
    };

    struct Target {
        std::string path;
        engine::Rect rect;
    };

    struct Stats {
        int frames = 0;
        // A frame's own work leaves out what is spent in GL; a whole frame includes it.
        double cpuMedianMs = 0, cpu99thMs = 0, drawMedianMs = 0;
        double wholeMedianMs = 0, whole99thMs = 0, wholeTotalMs = 0;
        int drawCalls = 0;  // of the last frame
        int pictures = 0;   // frames that drew their picture, for one that the screen showed already is not drawn
        std::int64_t allocations = 0;
        int framesAllocating = 0;  // that allocated at all
        int errors = 0, warnings = 0;
    };

    /// Options for a game with a picture, so that Shot works.
    static engine::WindowOptions Offscreen(int width = 1280, int height = 720);

    /// Returns with the first scene loaded. The language is English unless the options say otherwise.
    explicit Driver(GameOptions options = {});

    void Frames(int count = 1);
    void Wait(double seconds);
    /// Runs until the condition holds, for `seconds` at most. Returns whether it holds.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, double seconds);
    void Load(std::string_view scene);
    void Until(std::string_view scene, double seconds);

    std::vector<Text> Texts() const;
    /// Whether a visible text contains `part`.
    bool Shows(std::string_view part) const;
    std::vector<Target> Targets() const;
    /// `name` is the end of a target's path: "Start" or "Menu/Start".
    std::optional<Target> FindTarget(std::string_view name) const;

    void Tap(engine::Vec2 position);
    void Tap(std::string_view name);
    /// Waits for the target to come within reach and to rest, then taps it.
    void TapWhenReady(std::string_view name, double seconds = 20);
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames);
    void PressKey(engine::Key key);

    // Raw input, which the next frame sees.
    void Down(int finger, engine::Vec2 position);
    void Move(int finger, engine::Vec2 position);
    void Up(int finger);
    /// The mouse, as a window reports it: the pointer moved, and its left button pressed or released.
    void Point(engine::Vec2 position);
    void Button(bool down);
    /// A click of the left button, pointer first moved there, as a player with a mouse taps.
    void Click(engine::Vec2 position);
    void Click(std::string_view name);

    void Shot(const std::filesystem::path& file);

    /// Of the frames since the last call.
    Stats TakeStats();

private:
    static std::optional<std::vector<Target>> CoveringTargets();

    Game _game;
    std::vector<float> _cpuMs;
    std::vector<float> _drawMs;
    std::vector<float> _wholeMs;
    std::int64_t _picturesBefore = 0;
    std::int64_t _allocations = 0;
    int _framesAllocating = 0;
    int _errorsBefore;
    int _warningsBefore;
};
