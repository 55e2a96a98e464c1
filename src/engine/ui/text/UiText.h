// A text in a rectangle, with the markup of Markup.h. What does not fit is drawn all the same.
#pragma once

#include <string>

#include "engine/scene/Inspection.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

class UiText : public UiGraphic, public ITextSource {
public:
    static void Describe(TypeBuilder<UiText>& type);

    /// The field is `text`; the property `Text` goes through SetText.
    const std::string& Text() const { return _text; }
    virtual void SetText(std::string text) { _text = std::move(text); }

    /// With best fit, the largest size that it may take.
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }

    /// Shrinks a text that does not fit, down to `minFontSize`.
    void SetAlign(Alignment align) { _align = align; }

    /// Breaks lines only at the line feeds in the text: a phrase that must stay whole is shrunk to fit, with best
    /// fit, rather than broken.
    void SetKeepsLines(bool keeps) { _keepsLines = keeps; }

    /// The size at which it is drawn now.
    int FittedFontSize();
    /// How many lines another text would take at the largest size in a room of this width; 0 without a font.
    int LineCountAt(std::string_view text, float width);

    std::optional<ShownText> GetShownText() override;
    void Paint(UiPainter& painter, const UiPlacement& placement) override;

private:
    /// False when there is no font.
    bool LayOut(Rect room);
    /// Its style, at sizes from `smallestSize` up to its own; it needs a font.
    TextStyle StyleFrom(int smallestSize) const;

    std::string _text;
    std::shared_ptr<Font> _font;  // "Body" unless another is set
    int _fontSize = 36;
    FontStyle _style = FontStyle::Normal;
    Alignment _align = Alignment::Center;
    float _lineSpacing = 1.2f;
    bool _wraps = true;
    bool _keepsLines = false;
    bool _bestFit = false;
    int _minFontSize = 20;
    TextLayout _layout;
};

}  // namespace engine
