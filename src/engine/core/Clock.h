// The game's three clocks. All of them move only from one frame to the next, by what the frame loop hands in, so the
// same frames give the same times. Game time follows the time scale; real time and the calendar do not.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace engine {

/// A moment as the player's wall clock shows it.
struct DateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int weekday = 1;  // 0 is Sunday

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// Seconds of game time between two steps of physics.
    static constexpr float FIXED_STEP = 1.0f / 64;

    /// Seconds of game time since the application started, and in this frame (0 while paused).
    static float GameTime();
    static float FrameTime();

    /// Seconds of real time. It reads 1 at start-up, so that a remembered time of 0 means "long ago".
    static float RealTime();
    static float RealFrameTime();

    /// GameTime and RealTime for deadlines that must stay exact after hours of play.
    static double PreciseGameTime();
    static double PreciseRealTime();

    static int FrameNumber();

    /// A new scale takes effect with the next frame.
    static float TimeScale();
    static void SetTimeScale(float scale);

    static TimePoint Now();
    static DateTime LocalNow() { return ToLocal(Now()); }
    /// Moves the calendar, which starts at the machine's time.
    static void SetNow(TimePoint now);

    static DateTime ToLocal(TimePoint moment);
    /// Reads a local time such as 2024-03-05T10:20:30.
    static std::optional<TimePoint> ParseLocal(std::string_view text);

    /// Begins a frame. A long one counts in full on the real clock, but as a third of a second at most in the game.
    static void Advance(double realSeconds);
};

}  // namespace engine
