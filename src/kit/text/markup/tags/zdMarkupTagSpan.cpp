/*
 * Lays out a span's children in the container itself, or in an inline box of its own when it has a
 * margin. If the label forces word wrap, a string too wide for that target is cut before it is
 * laid out, and its rest becomes the next child, which the loop then reaches and may cut again.
 * The cut changes the element tree itself, not just the boxes.
 */
#include "kit/text/markup/tags/zdMarkupTagSpan.h"

#include <algorithm>

#include "engine/text/Unicode.h"
#include "kit/text/fonts/zdDynamicFont.h"
#include "kit/text/markup/boxes/zdMarkupBox.h"
#include "kit/text/markup/zdMarkupString.h"
#include "kit/text/zdRichTextLabel.h"

void zdMarkupTagSpan::_PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) {
    const zdMarkupStyle own = applyTextStyleAttributes(style);
    zdMarkupBox* target = AddMarginBox(container, own);
    if (!target) return;

    const zdRichTextLabel* label = Owner();
    const bool cutsWords = label && label->ForceWordwrap() && label->Font();
    // By index, because a cut adds a child.
    for (int i = 0; i < std::ssize(ChildNodes()); ++i) {
        if (cutsWords) CutToWidth(i, target->Width());
        LayOutInText(*ChildNodes()[i], *target, own);
    }
}

/// The container itself for a span without a margin.
zdMarkupBox* zdMarkupTagSpan::AddMarginBox(zdMarkupBox& container, const zdMarkupStyle& style) {
    const zdMarkupAttribute* margin = findAttribute({"margin"});
    if (!margin) return &container;

    auto box = std::make_unique<zdMarkupBox>(this, zdMarkupDisplayType::inlineBlock, style);
    box->Margins = zdMarkupBorders::Parse(margin->Value);
    // Only the left and right margins count for a span.
    box->Margins.top = box->Margins.bottom = 0;
    return container.AddChild(std::move(box));
}

/// Tries ever shorter heads: 90 % of the word, then 80 % of that, and so on. The rest becomes the next child.
void zdMarkupTagSpan::CutToWidth(int childIndex, int width) {
    zdMarkupString* word = ChildNodes()[childIndex]->AsString();
    if (!word || width <= 0) return;

    const zdRichTextLabel& label = *Owner();
    const auto fits = [&](std::string_view text) {
        // Measured in the label's font, size and style, not in those of the span.
        return label.Font()->MeasureText(text, label.FontSize(), label.FontStyle()).x < width;
    };
    std::int64_t headLength = engine::CharacterCount(word->Text);
    // A single character is never cut, however narrow the width.
    if (headLength <= 1 || fits(word->Text)) return;

    std::string_view head;
    bool headFits = false;
    for (int tenths = 9; tenths >= 1 && !headFits; --tenths) {
        // The cuts compound: 100 characters shrink to 90, 72, 50, 30, 15 and so on. At least one
        // is kept, so every cut shortens the rest.
        headLength = std::max<std::int64_t>(1, headLength * tenths / 10);
        head = engine::Characters(word->Text, 0, static_cast<int>(headLength));
        headFits = fits(head);
    }

    auto rest = std::make_unique<zdMarkupString>();
    // Copied before the word is shortened below; head.size() counts bytes, while headLength counts
    // characters.
    rest->Text = word->Text.substr(head.size());
    rest->IsWhitespace = word->IsWhitespace;
    InsertChildNode(std::move(rest), childIndex + 1);

    word->Text.resize(head.size());
    // Only a head that fits gets the line feed.
    if (headFits) word->Text += '\n';
}
