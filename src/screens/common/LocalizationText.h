// Fills a text from the language table, once. A new language shows when the scene is loaded again.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class Wrapped;

class LocalizationText : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LocalizationText>& type);

    void OnFirstActivation() override;

private:
    /// Empty takes the text itself, in lower case, as the key.
    std::string _textID;
    engine::Ref<Wrapped> _text;
    bool use_localization = true;
};
