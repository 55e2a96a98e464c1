#include "engine/ui/controls/UiControl.h"

#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiImage.h"

namespace engine {

void UiControl::Describe(TypeBuilder<UiControl>& type) {
    type.Field("interactable", &UiControl::_interactable)
        .Field("graphic", &UiControl::_graphic)
        .Field("normalColor", &UiControl::_normalColor)
        .Field("hoverColor", &UiControl::_hoverColor)
        .Field("pressedColor", &UiControl::_pressedColor)
        .Field("disabledColor", &UiControl::_disabledColor)
        .Field("disabledSprite", &UiControl::_disabledSprite)
        .Property("IsPressed", &UiControl::IsPressed);
}

std::optional<Rect> UiControl::GetTapArea() {
    return _interactable ? UiArea::GetTapArea() : std::nullopt;
}

void UiControl::OnLateFrame() {
    // Searched for on the first late frame only, as _shownState is set from then on.
    if (!_shownState && !_graphic) _graphic = GetObject().Find<UiGraphic>();
    const auto* image = dynamic_cast<const UiImage*>(_graphic.Get());
    const State state = CurrentState();
    // An image's sprite may change while the state stays the same, and its companions must then be
    // looked up again.
    if (_shownState == state && (!image || image->SpriteName() == _shownSprite)) return;
    _shownState = state;
    if (image) _shownSprite = image->SpriteName();
    if (_graphic) Show(state);
}

void UiControl::OnDisabled() {
    _presses = 0;
    _hovers = 0;
}

UiControl::State UiControl::CurrentState() const {
    if (!_interactable) return State::Disabled;
    if (IsPressed()) return State::Pressed;
    return _hovers > 0 ? State::Hovered : State::Normal;
}

void UiControl::Show(State state) {
    const int index = static_cast<int>(state);
    // The order here and in the companions below must match State.
    _graphic->SetTint(std::array{_normalColor, _hoverColor, _pressedColor, _disabledColor}[index]);

    auto* image = dynamic_cast<UiImage*>(_graphic.Get());
    if (!image || !image->Atlas()) return;
    const std::string& name = image->SpriteName();
    const std::array companions{name, name + "_hover", name + "_pressed",
                                _disabledSprite.empty() ? name + "_disabled" : _disabledSprite};
    const auto exists = [&](const std::string& sprite) { return image->Atlas()->Find(sprite) != nullptr; };
    // With just NAME and NAME_pressed in the atlas, the pressed state swaps the sprite, the
    // hovered one is tinted, and the normal one shows NAME in white, not in _normalColor.
    const bool isSwapped = std::any_of(companions.begin() + 1, companions.end(), exists) && exists(companions[index]);
    image->SetStandIn(isSwapped && state != State::Normal ? companions[index] : "");
    if (isSwapped) image->SetTint(WHITE);
}

}  // namespace engine
