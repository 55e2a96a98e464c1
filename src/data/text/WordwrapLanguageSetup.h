// Forces word wrap on the rich text of each new scene while the language is one that has no spaces to break at.
#pragma once

#include "engine/scene/Component.h"

class WordwrapLanguageSetup : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnSceneLoaded();
};
