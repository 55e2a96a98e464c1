/*
 * Starts Xvfb through a shell and points DISPLAY at it until the destructor restores the earlier
 * value.
 */
#include "tests/support/VirtualDisplay.h"

#include <signal.h>

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

VirtualDisplay::VirtualDisplay(int width, int height)
    : _server(
          popen(fmt::format("echo $$; exec Xvfb -displayfd 1 -screen 0 {}x{}x24 -nolisten tcp -noreset", width, height)
                    .c_str(),
                "r")) {
    int number = 0;
    // The shell prints its process id, which exec hands on to Xvfb, and Xvfb then prints its
    // display: 4321 and 99 give ":99".
    if (!_server || std::fscanf(_server, "%d %d", &_process, &number) != 2) {
        throw std::runtime_error("Xvfb did not start.");
    }
    if (const char* previous = std::getenv("DISPLAY")) _previous = previous;
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    setenv("DISPLAY", _previous.c_str(), 1);
    kill(_process, SIGTERM);
    pclose(_server);
}
