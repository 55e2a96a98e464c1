/*
 * Boots the game with the options of the command line, then answers standard input line by line,
 * one RunCommand result for each, until the input ends or the world reports a fault. The end of
 * input exits with 0, a fault or a std::runtime_error with 1.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "engine/platform/LargePages.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

int main(int argc, char** argv) {
    engine::RestartWithLargePages(argv);
    GameOptions options{.window = Driver::Offscreen()};
    bool skipsDrawing = false;
    const auto readClock = [&](const std::string& text) {
        options.calendar = engine::Clock::ParseLocal(text);
        // Thrown while parsing, so a bad time is reported by CLI11_PARSE like any other wrong
        // option.
        if (!options.calendar) throw CLI::ValidationError("--clock", "expected a time such as 2024-03-05T10:20:30");
    };

    CLI::App commandLine("Plays Brinkhold! by the commands on standard input.", "brinkhold-drive");
    AddCommonOptions(commandLine, options);
    commandLine.add_option("--content", options.contentFolder, "Files that add to or replace the shipped content")
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--seed", options.seed, "Of the random numbers");
    commandLine.add_option_function<std::string>("--clock", readClock, "Where the calendar starts");
    commandLine.add_option_function<std::string>(
        "--locale", [&](const std::string& locale) { options.locale = locale; },
        "The device's language, such as ja_JP (en)");
    commandLine.add_flag("--no-draw", skipsDrawing, "Skip the GL work of the frames; shots still work");
    // Returns from main on a wrong option and after --help, before the game boots.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Driver driver(options);
        // Set once the constructor is done, so --no-draw does not cover the boot.
        engine::Service<engine::Renderer>().SetDrawsFrames(!skipsDrawing);
        // A game whose own files are missing or damaged stops, as the game's program does.
        for (std::string line; !engine::World::Fault() && std::getline(std::cin, line);) {
            // std::endl flushes, so a program at the other end of a pipe gets each answer before
            // it sends the next command.
            std::cout << RunCommand(driver, line) << std::endl;
        }
        if (const std::optional<std::string> fault = engine::World::Fault()) {
            std::cerr << Game::TITLE << " cannot go on: " << *fault << '\n';
            return 1;
        }
    } catch (const std::runtime_error& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
