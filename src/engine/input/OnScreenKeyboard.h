// The device's keyboard for entering one text, served here by the real keyboard: Return ends it, Escape cancels it.
// It stays open until then, until it is closed or dropped, or until another is opened.
#pragma once

#include <memory>
#include <string>

namespace engine {

class OnScreenKeyboard {
public:
    static std::shared_ptr<OnScreenKeyboard> Open(std::string text);
    static bool IsVisible();

    const std::string& Text() const { return _text; }
    bool IsOpen() const { return _state == State::Open; }
    bool IsDone() const { return _state == State::Done; }
    bool WasCancelled() const { return _state == State::Cancelled; }
    /// Puts it away, neither done nor cancelled.
    void Close();

    /// Hands a frame's typing to the open keyboard, if there is one.
    static void Receive(const std::u32string& typed, bool escape);

private:
    enum class State { Open, Done, Cancelled, Closed };

    void Type(char32_t character);

    std::string _text;
    State _state = State::Open;
};

}  // namespace engine
