/*
 * Holds what the markup tags share: identity, owner, attribute lookup, text form and the common
 * style attributes. Styles travel down the tree as copies, so what one tag changes reaches its
 * children but not its siblings. The base layout passes container and style on unchanged; derived
 * tags call it for their children after preparing their own. The owning label, when there is one,
 * supplies the font that replaces an unknown one.
 */
#include "kit/text/markup/tags/zdMarkupTag.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Service.h"
#include "kit/text/fonts/zdDynamicFont.h"
#include "kit/text/markup/boxes/zdMarkupBox.h"
#include "kit/text/markup/zdMarkupString.h"
#include "kit/text/zdRichTextLabel.h"

namespace {

// Shared by the tags of every name, so the serial numbers run on from one tag to the next whatever
// they are called.
struct TagCounter {
    std::uint32_t ELEMENTID = 0;
};

}  // namespace

zdMarkupTag::zdMarkupTag(std::string tagName)
    : TagName(std::move(tagName)), _serial(engine::Service<TagCounter>().ELEMENTID++) {}

std::string zdMarkupTag::Id() const {
    // The serial is in upper-case hexadecimal: number 26 of a "p" gives "p1A".
    return fmt::format("{}{:X}", TagName, _serial);
}

zdRichTextLabel* zdMarkupTag::Owner() const {
    return owner.Get();
}

void zdMarkupTag::SetOwner(zdRichTextLabel* value) {
    owner = value;
    // Reaches the tags that are below this one at the time of the call.
    for (const auto& child : ChildNodes()) {
        if (zdMarkupTag* tag = child->AsTag()) tag->SetOwner(value);
    }
}

const zdMarkupAttribute* zdMarkupTag::findAttribute(std::initializer_list<std::string_view> names) const {
    // The tag's attributes form the outer loop, so their order decides, not that of the names:
    // with font-size written before size, font-size is found.
    for (const zdMarkupAttribute& attribute : Attributes) {
        if (std::ranges::find(names, attribute.Name) != names.end()) return &attribute;
    }
    return nullptr;
}

std::string zdMarkupTag::ToString() const {
    std::string text = (IsEndTag ? "[/" : "[") + TagName;
    for (const zdMarkupAttribute& attribute : Attributes) text.append(" ").append(attribute.ToString());
    // A closed tag ends here, without children or an end tag: "[br/]" against "[b]word[/b]".
    if (IsClosedTag) return text + "/]";
    text += ']';
    for (const auto& child : ChildNodes()) text += child->ToString();
    return text + "[/" + TagName + "]";
}

void zdMarkupTag::_PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) {
    for (const auto& child : ChildNodes()) child->PerformLayout(container, style);
}

zdMarkupStyle zdMarkupTag::applyTextStyleAttributes(zdMarkupStyle style) const {
    if (Attributes.empty()) return style;

    if (const auto* font = findAttribute({"font", "font-family"})) {
        style.Font = zdDynamicFont::FindByName(font->Value);
        // An unknown font name falls back to the label's font, not to the surrounding one; without
        // an owner the style is left with no font.
        if (!style.Font && owner) style.Font = owner->Font();
    }
    if (const auto* fontStyle = findAttribute({"style", "font-style"})) {
        style.FontStyle = zdMarkupStyle::ParseFontStyle(fontStyle->Value, style.FontStyle);
    }
    if (const auto* size = findAttribute({"size", "font-size"})) {
        style.FontSize = zdMarkupStyle::ParseSize(size->Value, style.FontSize);
    }
    if (const auto* color = findAttribute({"color"})) style.Color = ReadColor(*color, style.Color, style);
    if (const auto* align = findAttribute({"align", "text-align"})) {
        style.Align = zdMarkupStyle::ParseTextAlignment(align->Value);
    }
    if (const auto* align = findAttribute({"valign", "vertical-align"})) {
        style.VerticalAlign = zdMarkupStyle::ParseVerticalAlignment(align->Value);
    }
    if (const auto* height = findAttribute({"line-height"})) {
        // The height handed to the parser is that of the style as changed so far, after font and
        // size.
        style.SetLineHeight(zdMarkupStyle::ParseSize(height->Value, style.LineHeight()));
    }
    if (const auto* decoration = findAttribute({"text-decoration"})) {
        style.TextDecoration = zdMarkupStyle::ParseTextDecoration(decoration->Value);
    }
    if (const auto* background = findAttribute({"background", "background-color"})) {
        style.BackgroundColor = ReadColor(*background, engine::CLEAR, style);
    }
    return style;
}

engine::Color zdMarkupTag::ReadColor(const zdMarkupAttribute& attribute, engine::Color fallback,
                                     const zdMarkupStyle& style) {
    engine::Color color = zdMarkupStyle::ParseColor(attribute.Value, fallback);
    // Opacity replaces the alpha of the parsed colour and of the fallback alike.
    color.a = style.Opacity;
    return color;
}

void zdMarkupTag::LayOutInText(zdMarkupElement& child, zdMarkupBox& container, const zdMarkupStyle& style) {
    const zdMarkupString* text = child.AsString();
    if (!text || !text->IsLineFeed()) {
        child.PerformLayout(container, style);
    } else if (style.PreserveWhitespace) {
        container.AddLineBreak();
    }
}
