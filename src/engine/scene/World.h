// One run of the game: its objects, its services and the frame that drives them.
// There is one world at a time. Dropping it destroys everything in it, so a process can run many in turn.
#pragma once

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

private:
    void RunFixedSteps();

    float _unsteppedSeconds = 0;
    bool _hasQuit = false;
};

}  // namespace engine
