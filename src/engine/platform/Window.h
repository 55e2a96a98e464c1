// The game's window and its OpenGL ES 3.0 context. It is provided as a service before anything else, so
// `FindService<Window>()` tells whether GL may be called, and the context outlives every other service.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Draws into memory and needs no display.
    bool offscreen = false;
};

class Window {
public:
    /// Throws std::runtime_error with one plain sentence when there is no display or no GL.
    explicit Window(const WindowOptions& options);
    ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Posts what the devices did to Input and keeps Screen true. Closing the window, or SIGTERM, requests a quit.
    /// Returns whether the player did anything: a key, the mouse or a finger.
    bool PollEvents();
    /// Shows the frame, at the display's pace where the display keeps one.
    void Present();
    /// How soon a frame may follow the last: a little less than the display's refresh, so as never to hold back a
    /// display that keeps its own pace; a sixtieth of a second where the display does not tell its rate.
    std::chrono::nanoseconds ShortestFrame() const { return _shortestFrame; }

    /// Whether what was drawn stays behind the screen once it is shown, so that the next frame may draw over it only
    /// where its picture changes. Asked of the display as the window opens; some cannot promise it.
    bool KeepsPicture() const { return _keepsPicture; }

    /// Whether the window was uncovered or changed its size since the last call, so that what it shows may be lost.
    bool TakeUncovered() { return std::exchange(_isUncovered, false); }

    bool IsMinimized() const;
    /// Sleeps until something happens.
    void WaitForEvent();

    /// Rows from the top, four bytes to a pixel.
    void SetIcon(int width, int height, std::span<const std::uint8_t> rgba);

    /// A window of its own that tells the player what went wrong, shown once the game's window has gone and the game
    /// has stopped its threads: the library may start another process for it. It returns once the player closes it.
    static void ShowFault(const std::string& title, const std::string& text);

private:
    void Open(const WindowOptions& options);
    void Close();
    void UpdateScreen();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _isUncovered = false;
    bool _keepsPicture = false;
    std::chrono::nanoseconds _shortestFrame{};  // none offscreen, where there is no display to keep pace with
};

}  // namespace engine
