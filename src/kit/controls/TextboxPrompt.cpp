/*
 * Keeps the hint as real text in the box, so a box whose text equals promptText counts as empty.
 * Entering the focus takes the hint out, leaving an empty box puts it back, and the colour
 * follows.
 */
#include "kit/controls/TextboxPrompt.h"

#include "kit/controls/zdTextbox.h"

void TextboxPrompt::Describe(engine::TypeBuilder<TextboxPrompt>& type) {
    type.Field("promptColor", &TextboxPrompt::promptColor)
        .Field("textColor", &TextboxPrompt::textColor)
        .Field("promptText", &TextboxPrompt::promptText)
        .Method("OnEnterFocus", &TextboxPrompt::OnEnterFocus)
        .Method("OnLeaveFocus", &TextboxPrompt::OnLeaveFocus)
        .Method("OnTextChanged", &TextboxPrompt::OnTextChanged);
}

void TextboxPrompt::OnEnterFocus(zdControl& /*control*/, zdFocusEventArgs& /*args*/) {
    if (!_textbox) return;
    if (_textbox->Text() == promptText) _textbox->SetText("");
    _textbox->SetTextColor(textColor);
}

void TextboxPrompt::OnLeaveFocus(zdControl& /*control*/, zdFocusEventArgs& /*args*/) {
    if (!_textbox || !_textbox->Text().empty()) return;
    _textbox->SetText(promptText);
    _textbox->SetTextColor(promptColor);
}

void TextboxPrompt::OnTextChanged(zdControl& /*control*/, const std::string& value) {
    // Skipping the hint's own text keeps its arrival from switching the box to the colour of typed
    // text.
    if (_textbox && value != promptText) _textbox->SetTextColor(textColor);
}

void TextboxPrompt::OnEnabled() {
    _textbox = GetObject().Find<zdTextbox>();
    if (!_textbox) return;
    // Text that is already there is left alone, colour included.
    if (_textbox->Text().empty() || _textbox->Text() == promptText) {
        _textbox->SetText(promptText);
        _textbox->SetTextColor(promptColor);
    }
}

void TextboxPrompt::OnDisabled() {
    // Without this the hint would stay behind as the box's content.
    if (_textbox && _textbox->Text() == promptText) _textbox->SetText("");
}
