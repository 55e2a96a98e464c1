// Shows a hint in its own colour in the text box on its object while the box is empty and does not have the focus.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "kit/core/zdControl.h"

class zdTextbox;

class TextboxPrompt : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TextboxPrompt>& type);

    // The text box's signals.
    void OnEnterFocus(zdControl& control, zdFocusEventArgs& args);
    void OnLeaveFocus(zdControl& control, zdFocusEventArgs& args);
    void OnTextChanged(zdControl& control, const std::string& value);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Color32 promptColor{127, 127, 127, 255};
    engine::Color32 textColor = engine::WHITE32;
    std::string promptText = "(enter some text)";
    engine::Ref<zdTextbox> _textbox;
};
