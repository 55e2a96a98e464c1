// The words of the games service's own screens. The maker registers them in the player's language with the catalogue;
// what it leaves alone stays in English. Patterns fill {0} and {1}, and one that is malformed is shown as it stands.
#pragma once

#include <string>

namespace engine {

struct ServiceWords {
    std::string achievements = "Achievements: {0} of {1}";  // those unlocked, and all of them
    std::string progress = "{0}%";
    std::string locked = "Locked";
    std::string unlocked = "Unlocked";
    std::string leaderboards = "Leaderboards";
    std::string noScore = "No score";
    std::string scoreRange = "{0} to {1}";  // the lowest and highest scores of a board that nobody registered
    std::string previous = "Previous";
    std::string close = "Close";
    std::string next = "Next";
    std::string page = "Page {0} of {1}";
    std::string unlockedNotice = "Achievement unlocked";  // over the game, above the title of the one just unlocked
};

}  // namespace engine
