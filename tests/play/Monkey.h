// A player who does anything at all: taps anywhere or on what is there, drags, puts down a second finger, presses
// keys, loses the focus and turns the screen. Its choices come from one seed, so a run that breaks is played again
// from that seed alone.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

class Driver;

class Monkey {
public:
    Monkey(Driver& driver, std::uint32_t seed);

    /// Does `inputs` inputs, running the game a frame or a few after each, and stops early if the game has quit.
    /// Returns how many it did.
    int Play(int inputs);

    /// Lifts the fingers and keys it holds, gives the focus back and turns the screen back to its first size.
    void LetGo();

    /// The last inputs, oldest first, to show where a run went wrong.
    std::string Trail() const;

private:
    engine::Vec2 Anywhere();
    void Note(std::string input);

    Driver& _driver;
    std::mt19937 _random;
    engine::Vec2 _firstSize;
    std::vector<int> _fingersDown;
    std::vector<int> _keysDown;
    bool _focused = true;
    std::vector<std::string> _trail;
};
