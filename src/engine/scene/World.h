// One run of the game: its objects, its services and the frame that drives them.
// There is one world at a time. Dropping it destroys everything in it, so a process can run many in turn.
#pragma once

#include <optional>
#include <string>

namespace engine {

class World {
public:
    World();
    ~World();

    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Runs one frame that stands for `realSeconds`.
    void Step(double realSeconds);

    /// Tells every component and system that the game is ending. Only the first call does anything.
    void Quit();

    /// Asks whoever runs the frames to stop after this one.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Asks the same because the game cannot go on: its own files are missing or damaged. `fault` says which and how,
    /// for the player; the first one is kept.
    static void RequestQuitForFault(std::string fault);
    /// None while the game can go on.
    static const std::optional<std::string>& Fault();

private:
    void RunFixedSteps();

    float _unsteppedSeconds = 0;
    bool _hasQuit = false;
};

}  // namespace engine
