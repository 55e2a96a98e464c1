// Boots Brinkhold!: makes a world, gives it its window and folders, registers every type and opens the first scene.
// The game's program and the scripted player both start here, and differ only in who runs the frames.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"

struct GameOptions {
    /// None runs the game unseen.
    std::optional<engine::WindowOptions> window;
    /// Empty gives a scratch folder that goes with the game.
    std::filesystem::path dataFolder;
    /// Empty puts it inside the data folder.
    std::filesystem::path cloudFolder;
    /// Laid over the shipped content.
    std::filesystem::path contentFolder;
    std::uint32_t seed = 0;
    /// None starts the calendar at the machine's time.
    std::optional<engine::Clock::TimePoint> calendar;
    /// None takes the system's.
    std::optional<std::string> locale;
    /// Empty leaves the world without a scene.
    std::string firstScene = "first";
};

class Game {
public:
    static constexpr const char* TITLE = "Brinkhold!";

    /// Throws std::runtime_error when the window cannot be opened, and engine::FolderInUse when another game is
    /// using the data folder.
    explicit Game(const GameOptions& options);
    /// Quits in order.
    ~Game() { _world.Quit(); }

    static void RegisterTypes();

    void Step(double realSeconds) { _world.Step(realSeconds); }

private:
    engine::World _world;
};
