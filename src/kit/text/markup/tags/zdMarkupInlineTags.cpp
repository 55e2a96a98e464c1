/*
 * Changes the style for the children of bold, italic and font tags, and lets a break tag end the
 * line. The children go straight into the container they were given, each tag working on its own
 * copy of the style.
 */
#include "kit/text/markup/tags/zdMarkupInlineTags.h"

#include "kit/text/fonts/zdDynamicFont.h"
#include "kit/text/markup/boxes/zdMarkupBox.h"

void zdMarkupTagBold::_PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) {
    zdMarkupStyle own = applyTextStyleAttributes(style);
    // Parsed after the attributes and given the style they left, so the tag's own effect comes
    // last.
    own.FontStyle = zdMarkupStyle::ParseFontStyle("bold", own.FontStyle);
    zdMarkupTag::_PerformLayoutImpl(container, own);
}

void zdMarkupTagItalic::_PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) {
    zdMarkupStyle own = applyTextStyleAttributes(style);
    own.FontStyle = zdMarkupStyle::ParseFontStyle("italic", own.FontStyle);
    zdMarkupTag::_PerformLayoutImpl(container, own);
}

void zdMarkupTagFont::_PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) {
    // Red marks a colour that cannot be read, where applyTextStyleAttributes would keep the
    // current one.
    constexpr engine::Color UNKNOWN_COLOR{1, 0, 0, 1};

    zdMarkupStyle own = style;
    if (const auto* name = findAttribute({"name", "face"})) {
        // An unknown name keeps the surrounding font.
        if (zdDynamicFont* font = zdDynamicFont::FindByName(name->Value)) own.Font = font;
    }
    if (const auto* size = findAttribute({"size", "font-size"})) {
        own.FontSize = zdMarkupStyle::ParseSize(size->Value, own.FontSize);
    }
    if (const auto* color = findAttribute({"color"})) own.Color = ReadColor(*color, UNKNOWN_COLOR, own);
    if (const auto* fontStyle = findAttribute({"style"})) {
        own.FontStyle = zdMarkupStyle::ParseFontStyle(fontStyle->Value, own.FontStyle);
    }
    zdMarkupTag::_PerformLayoutImpl(container, own);
}

void zdMarkupTagBr::_PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& /*style*/) {
    container.AddLineBreak();
}
