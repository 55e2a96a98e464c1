/*
 * Turns an image tag into one inline box, showing an atlas item if the label's atlas has the
 * source, or else a texture from the image cache. Loading gives the box the natural size of its
 * picture, which ReadSize then scales by the width and height attributes, so loading must come
 * first. When no box can be made the container stays as it was.
 */
#include "kit/text/markup/tags/zdMarkupTagImg.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "kit/text/markup/boxes/zdMarkupBoxSprite.h"
#include "kit/text/markup/boxes/zdMarkupBoxTexture.h"
#include "kit/text/markup/zdMarkupImageCache.h"
#include "kit/text/sprites/zdAtlas.h"
#include "kit/text/zdRichTextLabel.h"

namespace {

std::unique_ptr<zdMarkupBox> MakeImageBox(zdMarkupTag& tag, const std::string& source, const zdMarkupStyle& style) {
    if (engine::AsciiLower(source).starts_with("http://")) return nullptr;

    // Relies on the caller having checked that there is an owner.
    zdAtlas* atlas = tag.Owner()->Atlas();
    // Asked first because LoadImage throws for an item that is missing.
    if (atlas && atlas->Item(source)) {
        auto box = std::make_unique<zdMarkupBoxSprite>(&tag, zdMarkupDisplayType::Inline, style);
        box->LoadImage(atlas, source);
        return box;
    }
    auto texture = zdMarkupImageCache::Load(source);
    if (!texture) return nullptr;
    auto box = std::make_unique<zdMarkupBoxTexture>(&tag, zdMarkupDisplayType::Inline, style);
    box->LoadTexture(std::move(texture));
    return box;
}

/// A side that is not given follows the other in proportion.
engine::Vec2 ReadSize(const zdMarkupTag& tag, const zdMarkupBox& image) {
    const auto read = [&](std::string_view name, int natural) {
        const zdMarkupAttribute* attribute = tag.findAttribute({name});
        // Zero stands for a side that was not given.
        return attribute ? zdMarkupStyle::ParseSize(attribute->Value, natural) : 0;
    };
    const engine::Vec2 natural = image.Size;
    const engine::Vec2 size(read("width", image.Width()), read("height", image.Height()));
    if (size == engine::Vec2()) return natural;
    if (size.x <= 0) return {natural.y == 0 ? 0 : size.y * natural.x / natural.y, size.y};
    // A picture of 100 by 50 with only a width of 40 becomes 40 by 20; a natural side of zero
    // gives zero instead of a division by it.
    if (size.y <= 0) return {size.x, natural.x == 0 ? 0 : size.x * natural.y / natural.x};
    return size;
}

}  // namespace

void zdMarkupTagImg::_PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) {
    if (!Owner()) return engine::Log::Error("Tag has no parent: {}", ToString());

    zdMarkupStyle own = style;
    if (const auto* align = findAttribute({"valign"})) {
        own.VerticalAlign = zdMarkupStyle::ParseVerticalAlignment(align->Value);
    }
    if (const auto* color = findAttribute({"color"})) {
        // An unreadable colour becomes the label's, not that of the surrounding text.
        own.Color = ReadColor(*color, engine::ToColor(Owner()->Color()), own);
    }

    const zdMarkupAttribute* source = findAttribute({"src"});
    auto box = source ? MakeImageBox(*this, source->Value, own) : nullptr;
    if (!box) return;
    box->Size = ReadSize(*this, *box);
    // Loading set the baseline from the natural height, so it must follow the new size.
    box->Baseline = box->Height();
    container.AddChild(std::move(box));
}
