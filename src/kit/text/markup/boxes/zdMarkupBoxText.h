// One word, or one run of blanks, of a laid-out rich text.
#pragma once

#include <string>
#include <string_view>

#include "kit/text/markup/boxes/zdMarkupBox.h"

class zdMarkupBoxText final : public zdMarkupBox, public zdRecycledMemory<zdMarkupBoxText> {
public:
    using zdRecycledMemory<zdMarkupBoxText>::operator new;
    using zdRecycledMemory<zdMarkupBoxText>::operator delete;
    using zdMarkupBox::zdMarkupBox;

    static std::unique_ptr<zdMarkupBoxText> Obtain(zdMarkupElement* element, zdMarkupDisplayType display,
                                                   const zdMarkupStyle& style) {
        return std::make_unique<zdMarkupBoxText>(element, display, style);
    }

    const std::string& Text() const { return _text; }
    bool IsWhitespace() const { return isWhitespace; }

    /// Measures the text and takes its size. White space counts as one blank unless the style preserves it.
    void SetText(std::string_view text);
    /// For a caller that knows better whether the text is white space.
    void SetText(std::string_view text, bool whitespace);

    const zdMarkupBoxText* AsText() const override { return this; }

private:
    void OnRebuildRenderData(zdMarkupCanvas& canvas) override;

    std::string _text;
    bool isWhitespace = false;
    int _fontGeneration = -1;  // of the base font, once the text's letters were in its texture
};
