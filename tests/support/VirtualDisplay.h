// An X server without a screen, which is this process's display for as long as the object lives. Programs started
// meanwhile inherit it.
#pragma once

#include <cstdio>
#include <string>

class VirtualDisplay {
public:
    /// Throws std::runtime_error when the server does not start.
    explicit VirtualDisplay(int width = 800, int height = 400);
    ~VirtualDisplay();

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    std::FILE* _server;
    int _process = 0;
    std::string _previous;
};
