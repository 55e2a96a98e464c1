// A tag of a rich text with its attributes. This class serves for tags that mean nothing, which only pass their
// children on, and is the base of those that change the style or make boxes.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "kit/text/markup/zdMarkupElement.h"

class zdRichTextLabel;

struct zdMarkupAttribute {
    std::string Name;
    std::string Value;

    std::string ToString() const { return Name + "='" + Value + "'"; }
};

class zdMarkupTag : public zdMarkupElement {
public:
    explicit zdMarkupTag(std::string tagName);

    const std::string TagName;  // in lower case
    bool IsEndTag = false;
    bool IsClosedTag = false;
    bool IsInline = false;
    std::vector<zdMarkupAttribute> Attributes;

    /// The name and a serial number.
    std::string Id() const;

    zdRichTextLabel* Owner() const;
    /// Of the tags below it too.
    void SetOwner(zdRichTextLabel* value);

    /// The first attribute, as written, that has one of the names.
    const zdMarkupAttribute* findAttribute(std::initializer_list<std::string_view> names) const;

    zdMarkupTag* AsTag() override { return this; }
    std::string ToString() const override;

protected:
    void _PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) override;

    /// The style as changed by the attributes that most tags share: font, size, colours, alignment and the like.
    zdMarkupStyle applyTextStyleAttributes(zdMarkupStyle style) const;
    /// The colour that an attribute names, at the style's opacity.
    static engine::Color ReadColor(const zdMarkupAttribute& attribute, engine::Color fallback,
                                   const zdMarkupStyle& style);

    /// Lays out one child of a run of text, where a line feed counts only while white space is preserved.
    static void LayOutInText(zdMarkupElement& child, zdMarkupBox& container, const zdMarkupStyle& style);

private:
    engine::Ref<zdRichTextLabel> owner;
    std::uint32_t _serial;
};
