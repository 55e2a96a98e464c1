// The options that the game's program and the scripted player have in common.
#pragma once

#include <CLI/CLI.hpp>

#include "app/Game.h"

/// `options` must have a window.
inline void AddCommonOptions(CLI::App& commandLine, GameOptions& options) {
    constexpr int LARGEST_SIDE = 16384;  // pixels
    const auto readSize = [&options](const std::pair<int, int>& size) {
        std::tie(options.window->width, options.window->height) = size;
    };
    commandLine.add_option_function<std::pair<int, int>>("--size", readSize, "The window's size (1280x720)")
        ->delimiter('x')
        ->check(CLI::Range(1, LARGEST_SIDE).description(""))
        ->type_name("WxH");
    commandLine.add_option("--data", options.dataFolder, "The folder of the saved game, options and records")
        ->type_name("DIR");
    commandLine.add_option("--cloud", options.cloudFolder, "The games service's folder (inside the data folder)")
        ->type_name("DIR");
}
