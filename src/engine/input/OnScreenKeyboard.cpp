/*
 * Keeps at most one keyboard open and turns typed characters into its UTF-8 text. Open closes the
 * previous keyboard, then leaves only a weak reference in the service, so the caller must hold the
 * returned pointer for as long as typing should go on. Receive passes the frame's input to that
 * keyboard, and a state other than Open is final.
 */
#include "engine/input/OnScreenKeyboard.h"

#include "engine/core/Service.h"
#include "engine/text/Unicode.h"

namespace engine {
namespace {

struct LatestKeyboard {
    std::weak_ptr<OnScreenKeyboard> keyboard;
};

std::shared_ptr<OnScreenKeyboard> OpenKeyboard() {
    const auto keyboard = Service<LatestKeyboard>().keyboard.lock();
    return keyboard && keyboard->IsOpen() ? keyboard : nullptr;
}

}  // namespace

std::shared_ptr<OnScreenKeyboard> OnScreenKeyboard::Open(std::string text) {
    if (const auto previous = OpenKeyboard()) previous->Close();
    const auto keyboard = std::make_shared<OnScreenKeyboard>();
    keyboard->_text = std::move(text);
    Service<LatestKeyboard>().keyboard = keyboard;
    return keyboard;
}

bool OnScreenKeyboard::IsVisible() {
    return OpenKeyboard() != nullptr;
}

void OnScreenKeyboard::Close() {
    if (IsOpen()) _state = State::Closed;
}

void OnScreenKeyboard::Receive(const std::u32string& typed, bool escape) {
    const auto keyboard = OpenKeyboard();
    if (!keyboard) return;
    for (char32_t character : typed) {
        // Asked anew for each character, as Return may end the entry midway: "ab\rc" leaves "ab".
        if (keyboard->IsOpen()) keyboard->Type(character);
    }
    if (escape && keyboard->IsOpen()) keyboard->_state = State::Cancelled;
}

void OnScreenKeyboard::Type(char32_t character) {
    if (character == U'\r' || character == U'\n') {
        _state = State::Done;
        return;
    }
    // Edited as whole code points, so that a backspace can't cut a multi-byte character in two.
    std::u32string characters = ToUtf32(_text);
    if (character == U'\b' && !characters.empty()) characters.pop_back();
    if (character >= U' ') characters += character;
    _text = ToUtf8(characters);
}

}  // namespace engine
