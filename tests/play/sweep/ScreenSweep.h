// A walk through every screen of the game, as a player meets them: each menu panel, the page of every setup and
// challenge, the records, the options and the credits, the bug form when it cannot send, the pause menu in the house
// and in the shelter, the tips of the room, the journal through many days, the conclusion of each kind of ending and
// the loading pages. On each it reads what is drawn and lists what a player would frown at: a text cut or out of its
// box, off the screen, lying over another or on its card's frame, a column of labels with more lines than the values
// beside it, a control too small for a finger, or a picture against one.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct SweepOptions {
    std::string locale = "en";
    int width = 1280;  // window pixels
    int height = 720;
    /// Where a picture of each screen is written, as NN-name.png; none when empty.
    std::filesystem::path shots;
};

struct SweepResult {
    int screens = 0;  // looked at
    /// What was seen, one line each, with the screen it was seen on. Empty when every screen reads well.
    std::vector<std::string> faults;
};

SweepResult SweepEveryScreen(const SweepOptions& options);
