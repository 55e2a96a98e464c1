/*
 * Keeps game time, real time and the calendar in one Clocks record, reached through Service.
 * Advance moves them together, and the getters only read what it left, so game and real time stand
 * still until its next call. ToLocal and ParseLocal leave that record alone and convert through
 * the machine's time zone.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "engine/core/Service.h"

namespace engine {
namespace {

using std::chrono::system_clock;

constexpr double LONGEST_GAME_FRAME = 1.0 / 3;  // seconds

struct Clocks {
    double game = 0;
    double real = 1;
    float gameFrame = 0;
    float realFrame = 0;
    float scale = 1;
    int frame = 0;
    Clock::TimePoint now = system_clock::now();
};

}  // namespace

float Clock::GameTime() {
    return static_cast<float>(PreciseGameTime());
}

float Clock::FrameTime() {
    return Service<Clocks>().gameFrame;
}

float Clock::RealTime() {
    return static_cast<float>(PreciseRealTime());
}

float Clock::RealFrameTime() {
    return Service<Clocks>().realFrame;
}

double Clock::PreciseGameTime() {
    return Service<Clocks>().game;
}

double Clock::PreciseRealTime() {
    return Service<Clocks>().real;
}

int Clock::FrameNumber() {
    return Service<Clocks>().frame;
}

float Clock::TimeScale() {
    return Service<Clocks>().scale;
}

void Clock::SetTimeScale(float scale) {
    // A negative scale becomes 0, so game time can stop but not run backwards.
    Service<Clocks>().scale = std::max(0.0f, scale);
}

Clock::TimePoint Clock::Now() {
    return Service<Clocks>().now;
}

void Clock::SetNow(TimePoint now) {
    Service<Clocks>().now = now;
}

DateTime Clock::ToLocal(TimePoint moment) {
    // Rounds towards the past, also before 1970: 250 ms before the epoch is second -1, and the
    // remainder of -250 becomes millisecond 750 below.
    const auto whole = std::chrono::floor<std::chrono::seconds>(moment);
    const std::time_t seconds = whole.time_since_epoch().count();
    const auto fraction = moment.time_since_epoch() % std::chrono::seconds(1);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .millisecond = static_cast<int>(fraction / std::chrono::milliseconds(1) + 1000) % 1000,
            .weekday = local.tm_wday};
}

std::optional<Clock::TimePoint> Clock::ParseLocal(std::string_view text) {
    const std::string terminated(text);
    std::tm local{};
    const char* end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &local);
    // The system clock counts nanoseconds in 64 bits, which ends in the 23rd century.
    if (!end || *end || local.tm_year < 70 || local.tm_year > 300) return std::nullopt;
    // A negative value has mktime work out whether daylight saving applies.
    local.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&local));
}

void Clock::Advance(double realSeconds) {
    Clocks& clocks = Service<Clocks>();
    // The limit comes before the scale: a frame of 0.5 s at scale 2 adds about 0.667 s of game
    // time, and 0.5 s of real time.
    const double gameSeconds = std::min(realSeconds, LONGEST_GAME_FRAME) * clocks.scale;
    clocks.game += gameSeconds;
    clocks.real += realSeconds;
    clocks.gameFrame = static_cast<float>(gameSeconds);
    clocks.realFrame = static_cast<float>(realSeconds);
    clocks.now += std::chrono::duration_cast<system_clock::duration>(std::chrono::duration<double>(realSeconds));
    ++clocks.frame;
}

}  // namespace engine
