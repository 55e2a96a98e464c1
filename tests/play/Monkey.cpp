/*
 * Feeds a running game random input drawn from one seeded generator. Play draws a number that
 * picks the kind of input, notes the input in a short trail, sends it and lets some frames pass.
 * The fingers and keys held down are remembered between inputs and between calls of Play, so a
 * press may be released much later, and LetGo ends whatever is still held. The order of the draws
 * is part of what a seed means: one draw more or less changes everything after it.
 */
#include "tests/play/Monkey.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "tools/drive/Driver.h"

using namespace engine;

namespace {

// The list of held keys stores indexes into this table, not the keys themselves.
constexpr Key KEYS[] = {Key::W,      Key::A,      Key::S,    Key::D,         Key::Space,
                        Key::Return, Key::Escape, Key::Tab,  Key::Backspace, Key::Left,
                        Key::Right,  Key::Up,     Key::Down, Key::E,         Key::LeftShift};
// Landscape and portrait, a phone, a tablet and a window made very small.
constexpr glm::ivec2 SIZES[] = {{1280, 720}, {1920, 1080}, {720, 1280}, {1024, 768}, {2400, 1080}, {320, 200}};
constexpr int FINGERS = 3;
constexpr std::size_t TRAIL = 40;

}  // namespace

Monkey::Monkey(Driver& driver, std::uint32_t seed) : _driver(driver), _random(seed), _firstSize(Screen::Size()) {}

// Reaches 8 beyond each edge, so a screen 1280 wide gives x from -8 to 1288. The size is read anew
// each time because Play changes it. Braces fix the order of the draws, x before y.
Vec2 Monkey::Anywhere() {
    const Vec2 size = Screen::Size();
    return {std::uniform_real_distribution<float>(-8, size.x + 8)(_random),
            std::uniform_real_distribution<float>(-8, size.y + 8)(_random)};
}

void Monkey::Note(std::string input) {
    // At 40 entries the oldest makes room, so the trail never grows past TRAIL.
    if (_trail.size() == TRAIL) _trail.erase(_trail.begin());
    _trail.push_back(std::move(input));
}

std::string Monkey::Trail() const {
    std::string trail;
    for (const std::string& input : _trail) trail += input + '\n';
    return trail;
}

int Monkey::Play(int inputs) {
    int input = 0;
    for (; input < inputs && !World::IsQuitRequested(); ++input) {
        // Out of 100 draws, about 30 are taps, 20 single finger steps, 10 drags, 25 keys, 5
        // changes of focus, 3 of size and 7 plain waits.
        const int kind = std::uniform_int_distribution(0, 99)(_random);
        if (kind < 30) {
            // Most taps go to what can be tapped, so that the monkey gets beyond the first screen.
            const std::vector<Driver::Target> targets = _driver.Targets();
            // Draws 0 to 7 tap anywhere and 8 to 29 tap a target. The test for an empty list comes
            // first, since size() - 1 would wrap around to a huge number.
            const Vec2 at =
                targets.empty() || kind < 8
                    ? Anywhere()
                    : targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(_random)].rect.Center();
            Note(fmt::format("tap {} {}", at.x, at.y));
            _driver.Tap(at);
            // The tap ends with finger 0 up, so it no longer counts as held.
            std::erase(_fingersDown, 0);
        } else if (kind < 50) {
            const int finger = std::uniform_int_distribution(0, FINGERS - 1)(_random);
            const auto held = std::ranges::find(_fingersDown, finger);
            const Vec2 at = Anywhere();
            if (held == _fingersDown.end()) {
                Note(fmt::format("down {} {} {}", finger, at.x, at.y));
                _driver.Down(finger, at);
                _fingersDown.push_back(finger);
            } else if (kind < 44) {
                Note(fmt::format("move {} {} {}", finger, at.x, at.y));
                _driver.Move(finger, at);
            } else {
                // A held finger moves on draws 30 to 43 and lifts on 44 to 49, so it tends to move
                // a few times before it is let go.
                Note(fmt::format("up {}", finger));
                _driver.Up(finger);
                _fingersDown.erase(held);
            }
        } else if (kind < 60) {
            const Vec2 from = Anywhere();
            const Vec2 to = Anywhere();
            Note(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
            _driver.Drag(from, to, std::uniform_int_distribution(1, 12)(_random));
            std::erase(_fingersDown, 0);
        } else if (kind < 85) {
            const int key = std::uniform_int_distribution<int>(0, std::size(KEYS) - 1)(_random);
            const auto held = std::ranges::find(_keysDown, key);
            // A key that is held goes up and any other goes down, so no key is pressed twice
            // without a release between.
            const bool down = held == _keysDown.end();
            Note(fmt::format("key {} {}", EnumName(KEYS[key]), down ? "down" : "up"));
            Input::PostKey(KEYS[key], down);
            if (down) {
                _keysDown.push_back(key);
            } else {
                _keysDown.erase(held);
            }
        } else if (kind < 90) {
            _focused = !_focused;
            Note(fmt::format("focus {}", _focused ? "on" : "off"));
            Input::PostFocus(_focused);
            // Losing the focus lets go of everything.
            if (!_focused) _fingersDown.clear(), _keysDown.clear();
        } else if (kind < 93) {
            const glm::ivec2 size = SIZES[std::uniform_int_distribution<int>(0, std::size(SIZES) - 1)(_random)];
            Note(fmt::format("size {} {}", size.x, size.y));
            Screen::SetSize(size.x, size.y);
        } else {
            const int frames = std::uniform_int_distribution(1, 90)(_random);
            Note(fmt::format("frames {}", frames));
            _driver.Frames(frames);
            // Still counts as an input, but skips the few frames that follow the other kinds.
            continue;
        }
        _driver.Frames(std::uniform_int_distribution(1, 3)(_random));
    }
    // An input that makes the game quit is counted too, because the quit is noticed only after the
    // step.
    return input;
}

void Monkey::LetGo() {
    // The exchange empties the list and walks over its old contents, so a second LetGo finds
    // nothing to lift.
    for (const int finger : std::exchange(_fingersDown, {})) _driver.Up(finger);
    for (const int key : std::exchange(_keysDown, {})) Input::PostKey(KEYS[key], false);
    // The assignment inside the call sets the flag and posts true.
    if (!_focused) Input::PostFocus(_focused = true);
    Screen::SetSize(static_cast<int>(_firstSize.x), static_cast<int>(_firstSize.y));
    Note("let go");
    _driver.Frames(2);
}
