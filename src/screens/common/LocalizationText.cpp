/*
 * Swaps the text of a Wrapped for its entry in the language table on first activation, looking for
 * the Wrapped on its own object if none was set.
 */
#include "screens/common/LocalizationText.h"

#include "data/text/Localization.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/text/Unicode.h"
#include "screens/common/Wrapped.h"

void LocalizationText::Describe(engine::TypeBuilder<LocalizationText>& type) {
    type.Field("_textID", &LocalizationText::_textID)
        .Field("_text", &LocalizationText::_text)
        .Field("use_localization", &LocalizationText::use_localization);
}

void LocalizationText::OnFirstActivation() {
    if (!_text) _text = GetObject().Find<Wrapped>();
    if (!use_localization || !_text) return;
    // The key has to be taken before SetText replaces the text it comes from: "New Game" gives
    // "new game".
    if (_textID.empty()) _textID = engine::ToLower(_text->Text());
    _text->SetText(Localized(_textID));
}
