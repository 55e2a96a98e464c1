/*
 * Lays out paragraphs, preformatted text and headings, each as one block box in the given
 * container. The methods share one path: derive a style, make the box and set its spacing, hand it
 * to the container, lay out the children inside it, and only then fit it to its contents. For
 * paragraphs and preformatted text the alpha of the background colour decides between a painted
 * sprite and a plain box; headings are plain.
 */
#include "kit/text/markup/tags/zdMarkupBlockTags.h"

#include <algorithm>

#include "kit/text/markup/boxes/zdMarkupBoxSprite.h"
#include "kit/text/sprites/zdAtlas.h"
#include "kit/text/zdRichTextLabel.h"

namespace {

// A background at or below these alphas is not drawn.
constexpr float FAINTEST_PARAGRAPH_BACKGROUND = 0.005f;
constexpr float FAINTEST_PRE_BACKGROUND = 0.1f;

struct HeadingLevel {
    std::string_view tagName;
    float size;    // of the surrounding font size
    float margin;  // of its own font size
};

// An h2 inside text of size 20 gets size 30 and margins of 22, cut down from 22.5.
constexpr HeadingLevel HEADING_LEVELS[] = {
    {"h1", 2, 0.65f}, {"h2", 1.5f, 0.75f}, {"h3", 1.35f, 0.85f},
    {"h4", 1.15f, 0}, {"h5", 0.85f, 1.5f}, {"h6", 0.75f, 1.75f},
};

std::unique_ptr<zdMarkupBox> PlainBlock(zdMarkupTag& tag, const zdMarkupStyle& style) {
    return std::make_unique<zdMarkupBox>(&tag, zdMarkupDisplayType::block, style);
}

/// A block that paints the label's blank sprite in the background colour.
std::unique_ptr<zdMarkupBoxSprite> BackgroundBlock(zdMarkupTag& tag, const zdMarkupStyle& style) {
    auto box = std::make_unique<zdMarkupBoxSprite>(&tag, zdMarkupDisplayType::block, style);
    // The sprite is drawn in the box's own colour, so only the box's copy of the style changes;
    // the children are laid out with the caller's style and keep their text colour.
    box->Style.Color = style.BackgroundColor;
    if (zdRichTextLabel* label = tag.Owner()) {
        box->Atlas = label->Atlas();
        box->Source = label->BlankTextureSprite();
    }
    return box;
}

void ReadSpacing(const zdMarkupTag& tag, zdMarkupBox& box) {
    if (const auto* margin = tag.findAttribute({"margin"})) box.Margins = zdMarkupBorders::Parse(margin->Value);
    if (const auto* padding = tag.findAttribute({"padding"})) box.Padding = zdMarkupBorders::Parse(padding->Value);
}

}  // namespace

void zdMarkupTagParagraph::_PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) {
    // An empty paragraph adds no box and so no margins either.
    if (ChildNodes().empty()) return;
    const zdMarkupStyle own = applyTextStyleAttributes(style);

    const bool hasBackground = own.BackgroundColor.a > FAINTEST_PARAGRAPH_BACKGROUND;
    auto box = hasBackground ? BackgroundBlock(*this, own) : PlainBlock(*this, own);
    // The first box in a container gets no top margin. These defaults come before ReadSpacing,
    // whose margin attribute replaces all four sides.
    box->Margins.top = container.Children().empty() ? 0 : own.LineHeight();
    box->Margins.bottom = own.LineHeight();
    ReadSpacing(*this, *box);

    zdMarkupBox& block = *container.AddChild(std::move(box));
    zdMarkupTag::_PerformLayoutImpl(block, own);
    // Keeps the last line from being justified.
    if (!block.Children().empty()) block.Children().back()->IsNewline = true;
    block.FitToContents();
}

void zdMarkupTagPre::_PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) {
    zdMarkupStyle own = applyTextStyleAttributes(style);
    // Set after the attributes, so these two hold whatever the tag says; of the alignments only
    // Justify is replaced.
    own.PreserveWhitespace = own.Preformatted = true;
    if (own.Align == zdMarkupTextAlign::Justify) own.Align = zdMarkupTextAlign::Left;

    std::unique_ptr<zdMarkupBox> box;
    if (own.BackgroundColor.a > FAINTEST_PRE_BACKGROUND) {
        auto background = BackgroundBlock(*this, own);
        // Takes the sprite's size and baseline, and throws when the atlas lacks the item; a
        // paragraph's background skips this step and then just draws nothing.
        background->LoadImage(background->Atlas.Get(), background->Source);
        box = std::move(background);
    } else {
        box = PlainBlock(*this, own);
    }
    ReadSpacing(*this, *box);

    zdMarkupBox& block = *container.AddChild(std::move(box));
    zdMarkupTag::_PerformLayoutImpl(block, own);
    block.FitToContents();
}

void zdMarkupTagHeading::_PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) {
    const auto* found = std::ranges::find(HEADING_LEVELS, TagName, &HeadingLevel::tagName);
    // A name that is not in the table is laid out like h1.
    const HeadingLevel& level = found == std::end(HEADING_LEVELS) ? HEADING_LEVELS[0] : *found;

    zdMarkupStyle own = style;
    own.FontStyle = engine::FontStyle::Bold;
    own.Align = zdMarkupTextAlign::Left;
    own.FontSize = engine::TruncateToInt(own.FontSize * level.size);
    // Worked out before the attributes are applied, so a size attribute changes the text but not
    // the default margins.
    const int defaultMargin = engine::TruncateToInt(own.FontSize * level.margin);
    // Applied last, so attributes can replace the bold style, the left alignment and the size.
    own = applyTextStyleAttributes(own);

    auto box = PlainBlock(*this, own);
    box->Margins.top = box->Margins.bottom = defaultMargin;
    if (const auto* margin = findAttribute({"margin"})) box->Margins = zdMarkupBorders::Parse(margin->Value);

    zdMarkupBox& block = *container.AddChild(std::move(box));
    zdMarkupTag::_PerformLayoutImpl(block, own);
    block.FitToContents();
}
