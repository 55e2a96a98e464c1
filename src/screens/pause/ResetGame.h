// Starts the run of the present game again.
#pragma once

#include <optional>
#include <string>

class ResetGame {
public:
    /// Whether the present game has a run, and a scene to play it in.
    static bool CanRestartLevel();
    /// A challenge and the drill in their own house, any other game in one drawn anew; the drill from its first words.
    /// Does nothing for a game that cannot restart.
    static void RestartLevel();

    /// The scene that DoRestart opens.
    static const std::optional<std::string>& GameLevel();
    static void SetGameLevel(std::optional<std::string> name);
    static void DoRestart();
};
