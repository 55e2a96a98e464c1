#include "engine/platform/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include <malloc.h>

#include <EGL/egl.h>
#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int LARGE_BLOCK_BYTES = 1 << 20;  // and more are mapped each on its own, and given back when freed

constexpr int SMALLEST_WIDTH = 480;
constexpr int SMALLEST_HEIGHT = 270;
constexpr int LONGEST_SLEEP_MILLISECONDS = 250;
constexpr int USUAL_REFRESH_HERTZ = 60;
/// A display's rate is told in whole hertz (59.94 as 59 or 60), and a frame loop held to a slower rate than the real
/// one would now and then miss a refresh.
constexpr double REFRESH_ALLOWANCE = 0.98;

// clang-format off
constexpr std::pair<SDL_Scancode, Key> NAMED_KEYS[] = {
    {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_HOME, Key::Home}, {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp}, {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LEFT, Key::Left}, {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up}, {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl}, {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt}, {SDL_SCANCODE_RALT, Key::RightAlt},
};
// clang-format on

Key ToKey(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
    }
    const auto named = std::ranges::find(NAMED_KEYS, code, &std::pair<SDL_Scancode, Key>::first);
    return named == std::end(NAMED_KEYS) ? Key::Other : named->second;
}

/// From a fraction of the window, measured from its top left.
Vec2 ToScreen(float x, float y) {
    return Vec2(x, 1 - y) * Screen::Size();
}

/// The mouse reports in the window's own units, which on a high-dpi display are larger than pixels.
void PostMousePosition(SDL_Window* window, int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    Input::PostMouseMove(ToScreen((x + 0.5f) / width, (y + 0.5f) / height));
}

void PostMouseButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) Input::PostMouseButton(MouseButton::Left, down);
    if (event.button == SDL_BUTTON_RIGHT) Input::PostMouseButton(MouseButton::Right, down);
    if (event.button == SDL_BUTTON_MIDDLE) Input::PostMouseButton(MouseButton::Middle, down);
}

void PostFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 position = ToScreen(event.x, event.y);
    if (event.type == SDL_FINGERDOWN) return Input::PostFingerDown(event.fingerId, position);
    Input::PostFingerMove(event.fingerId, position);
    if (event.type == SDL_FINGERUP) Input::PostFingerUp(event.fingerId);
}

void PostWindowChange(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::PostFocus(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::PostFocus(false);
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) Input::PostPause(true);
    if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) Input::PostPause(false);
}

bool IsUncovering(const SDL_WindowEvent& event) {
    return event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SHOWN ||
           event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED;
}

bool IsPlayersDoing(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return true;
        default: return false;
    }
}

void Post(SDL_Window* window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return World::RequestQuit();
        case SDL_WINDOWEVENT: return PostWindowChange(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Input::PostKey(ToKey(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        case SDL_TEXTINPUT: return Input::PostText(event.text.text);
        case SDL_MOUSEMOTION: return PostMousePosition(window, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: return Input::PostMouseWheel(event.wheel.preciseY);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            PostMousePosition(window, event.button.x, event.button.y);
            return PostMouseButton(event.button);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return PostFinger(event.tfinger);
        default: return;
    }
}

std::chrono::nanoseconds ShortestFrameOf(int display) {
    using namespace std::chrono;
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
        return duration_cast<nanoseconds>(seconds(1)) / USUAL_REFRESH_HERTZ;
    }
    return duration_cast<nanoseconds>(duration<double>(REFRESH_ALLOWANCE / mode.refresh_rate));
}

void ReadDisplay(int display) {
    float dpi = 0;
    if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0) Screen::SetDpi(dpi);

    std::vector<glm::ivec2> resolutions;
    for (int index = SDL_GetNumDisplayModes(display) - 1; index >= 0; --index) {
        SDL_DisplayMode mode{};
        SDL_GetDisplayMode(display, index, &mode);
        const glm::ivec2 size(mode.w, mode.h);
        if (resolutions.empty() || resolutions.back() != size) resolutions.push_back(size);
    }
    Screen::SetResolutions(std::move(resolutions));
}

/// Asks the display to keep what was drawn behind the screen once it is shown, rather than leave it undefined; a
/// surface whose kind cannot refuses. Tells whether it will.
bool KeepPictureOnceShown() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
    EGLint behaviour = EGL_BUFFER_DESTROYED;
    return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace

Window::Window(const WindowOptions& options) {
    try {
        Open(options);
    } catch (const std::runtime_error&) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const WindowOptions& options) {
    // A picture of an atlas takes tens of megabytes, decoded and on the card, and every change of scene frees some and
    // takes others. Left to itself, the allocator raises the size that it maps on its own to the largest block freed,
    // and then keeps the freed pictures in its heap, where they stay resident and grow from one game to the next.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.offscreen ? "offscreen" : "x11,wayland,kmsdrm",
                            options.offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error("There is no display to open a window on.");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available ({}).", SDL_GetError()));
    // Offscreen, the picture is drawn in a buffer of its own, which showing leaves as it is.
    _keepsPicture = options.offscreen || KeepPictureOnceShown();

    if (!options.offscreen) {
        // Drivers may accept this and still not wait, so the frame loop paces itself as well.
        SDL_GL_SetSwapInterval(1);
        SDL_SetWindowMinimumSize(_window, SMALLEST_WIDTH, SMALLEST_HEIGHT);
        ReadDisplay(SDL_GetWindowDisplayIndex(_window));
        _shortestFrame = ShortestFrameOf(SDL_GetWindowDisplayIndex(_window));
    }
    UpdateScreen();
}

void Window::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

bool Window::PollEvents() {
    SDL_PumpEvents();
    UpdateScreen();
    bool isTouched = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_WINDOWEVENT) _isUncovered |= IsUncovering(event.window);
        isTouched |= IsPlayersDoing(event);
        Post(_window, event);
    }
    return isTouched;
}

void Window::UpdateScreen() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    Screen::SetSize(width, height);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::WaitForEvent() {
    SDL_WaitEventTimeout(nullptr, LONGEST_SLEEP_MILLISECONDS);
}

void Window::SetIcon(int width, int height, std::span<const std::uint8_t> rgba) {
    void* pixels = const_cast<std::uint8_t*>(rgba.data());
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
}

void Window::ShowFault(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0) {
        Log::Warning("The window that says what went wrong cannot be shown: {}", SDL_GetError());
    }
}

}  // namespace engine
