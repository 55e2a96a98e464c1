/*
 * Lays out a list as a block of items, each made of a bullet box and a content box side by side.
 * The list measures its widest bullet before any item is laid out, because the items read
 * BulletWidth from their parent to line up their contents. Children that are not items are passed
 * over.
 */
#include "kit/text/markup/tags/zdMarkupTagList.h"

#include <algorithm>

#include "kit/text/fonts/zdDynamicFont.h"
#include "kit/text/markup/boxes/zdMarkupBoxText.h"

namespace {

constexpr const char* BULLET = "\u2022";
constexpr int ITEM_GAP = 10;  // pixels above each item

bool IsItem(const std::unique_ptr<zdMarkupElement>& element) {
    const zdMarkupTag* tag = element->AsTag();
    return tag && tag->TagName == "li";
}

bool IsNumbered(const zdMarkupTagList& list) {
    return list.TagName == "ol";
}

std::string WidestBullet(const zdMarkupTagList& list) {
    if (!IsNumbered(list)) return BULLET;
    // Twelve items give "XX.", wide enough for "12."; empty items are counted here too.
    const std::size_t digits = std::to_string(std::ranges::count_if(list.ChildNodes(), IsItem)).size();
    return std::string(digits, 'X') + ".";
}

}  // namespace

void zdMarkupTagList::_PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) {
    if (ChildNodes().empty()) return;
    zdMarkupStyle own = applyTextStyleAttributes(style);
    // Set after the attributes, so an align attribute on the list has no effect.
    own.Align = zdMarkupTextAlign::Left;

    zdMarkupBox& block = *container.AddChild(std::make_unique<zdMarkupBox>(this, zdMarkupDisplayType::block, own));
    if (own.Font) {
        BulletWidth = engine::CeilToInt(own.Font->MeasureText(WidestBullet(*this), own.FontSize, own.FontStyle).x);
    }
    for (const auto& child : ChildNodes()) {
        if (IsItem(child)) child->PerformLayout(block, own);
    }
    block.FitToContents();
}

void zdMarkupTagListItem::_PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) {
    if (ChildNodes().empty()) return;
    const float availableWidth = container.Size.x;

    auto itemBox = std::make_unique<zdMarkupBox>(this, zdMarkupDisplayType::listItem, style);
    itemBox->Margins.top = ITEM_GAP;
    zdMarkupBox& item = *container.AddChild(std::move(itemBox));

    const auto* list = dynamic_cast<const zdMarkupTagList*>(Parent());
    if (!list) return zdMarkupTag::_PerformLayoutImpl(container, style);

    zdMarkupStyle own = style;
    own.VerticalAlign = zdMarkupVerticalAlign::Baseline;
    const float em = static_cast<float>(own.FontSize);

    auto bullet = zdMarkupBoxText::Obtain(this, zdMarkupDisplayType::inlineBlock, own);
    // The item's box is already in the container, so the first item counts 1. An item without
    // children returned before adding a box and uses up no number.
    bullet->SetText(IsNumbered(*list) ? std::to_string(container.Children().size()) + "." : BULLET);
    bullet->SetWidth(list->BulletWidth);
    bullet->Margins.left = engine::TruncateToInt(em * 2);

    auto contentBox = std::make_unique<zdMarkupBox>(this, zdMarkupDisplayType::inlineBlock, own);
    // With 300 available, font size 20 and a bullet 10 wide, the content gets 300 - 10 - 40 - 20 =
    // 230, and a left margin of 10. This must precede the handing over of the bullet below.
    contentBox->Size = {availableWidth - bullet->Size.x - bullet->Margins.left - em, em};
    contentBox->Margins.left = engine::TruncateToInt(em * 0.5f);

    item.AddChild(std::move(bullet));
    zdMarkupBox& content = *item.AddChild(std::move(contentBox));
    zdMarkupTag::_PerformLayoutImpl(content, own);
    content.FitToContents();
    // Fitted from the inside out, since each box is sized by what lies in it.
    content.Parent->FitToContents();
    item.FitToContents();
}
