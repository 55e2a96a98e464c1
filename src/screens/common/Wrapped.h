// The text of every menu. In a language that marks its word breaks, it passes what it is given through the word
// wrapper.
#pragma once

#include "engine/ui/text/UiText.h"

class Wrapped : public engine::UiText {
public:
    void SetText(std::string text) override;
};
