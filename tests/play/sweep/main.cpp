// Walks through every screen of the game and lists what reads badly; exits with 1 when anything does.
//   brinkhold-sweep --locale ja --size 1440x1080 --shots pictures/ja-4x3
#include <cstdio>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "tests/play/sweep/ScreenSweep.h"

int main(int argc, char** argv) {
    CLI::App app{"Walks through every screen of the game and lists the texts that read badly."};
    SweepOptions options;
    std::string size = fmt::format("{}x{}", options.width, options.height);
    app.add_option("--locale", options.locale, "en or ja")->capture_default_str();
    app.add_option("--size", size, "the window, WIDTHxHEIGHT")->capture_default_str();
    app.add_option("--shots", options.shots, "a folder for a picture of each screen");
    CLI11_PARSE(app, argc, argv);
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2) {
        fmt::print(stderr, "--size takes WIDTHxHEIGHT, such as 1920x1080\n");
        return 2;
    }
    const auto [screens, faults] = SweepEveryScreen(options);
    for (const std::string& fault : faults) fmt::print("{}\n", fault);
    fmt::print("{} faults on {} screens in {} at {}\n", faults.size(), screens, options.locale, size);
    std::fflush(stdout);  // before a sanitizer may end the program at its exit
    return faults.empty() ? 0 : 1;
}
