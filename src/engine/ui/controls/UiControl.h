// What buttons, toggles and sliders share: they take pointers over their whole rectangle, can be put out of use, and
// show their state on a graphic, by default the one on their own object.
//
// A sprite NAME that has companions NAME_hover, NAME_pressed or NAME_disabled in its atlas is swapped for those. Any
// other graphic, and a state that has no companion, is tinted with the state's colour.
// A class that overrides a hook or a pointer event calls the one here too.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "engine/ui/pointer/UiArea.h"

namespace engine {

class UiGraphic;

class UiControl : public UiArea, public IPressHandler {
public:
    static void Describe(TypeBuilder<UiControl>& type);

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    Color NormalColor() const { return _normalColor; }
    Color PressedColor() const { return _pressedColor; }

    /// Whether a pointer that went down on it is still over it.
    bool IsPressed() const { return _interactable && _presses > 0 && _hovers > 0; }

    std::optional<Rect> GetTapArea() override;

    void OnPointerDown(const PointerEvent&) override { ++_presses; }
    void OnPointerUp(const PointerEvent&) override { _presses = std::max(_presses - 1, 0); }
    void OnPointerEnter(const PointerEvent&) override { ++_hovers; }
    void OnPointerExit(const PointerEvent&) override { _hovers = std::max(_hovers - 1, 0); }

    void OnLateFrame() override;
    void OnDisabled() override;

private:
    enum class State { Normal, Hovered, Pressed, Disabled };

    State CurrentState() const;
    void Show(State state);

    bool _interactable = true;
    Ref<UiGraphic> _graphic;
    Color _normalColor = WHITE;
    Color _hoverColor{0.95f, 0.95f, 0.95f};
    Color _pressedColor{0.8f, 0.8f, 0.8f};
    Color _disabledColor{0.75f, 0.75f, 0.75f, 0.6f};
    std::string _disabledSprite;  // in place of NAME_disabled

    int _presses = 0;
    int _hovers = 0;
    std::optional<State> _shownState;
    std::string _shownSprite;
};

}  // namespace engine
