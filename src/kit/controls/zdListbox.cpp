#include "kit/controls/zdListbox.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "kit/controls/zdItemList.h"
#include "kit/controls/zdScrollbar.h"
#include "kit/controls/zdTextControlBuffers.h"
#include "kit/core/zdGUIManager.h"
#include "kit/text/fonts/zdFontManager.h"
#include "kit/text/sprites/zdSlicedSprite.h"

using engine::Vec2;
using engine::Vec3;

namespace {

const Vec2 DEFAULT_SIZE{200, 150};
/// Pixels a frame that a gliding hover highlight moves, for each unit of game time and pixel size.
constexpr float HOVER_GLIDE_SPEED = 2;

}  // namespace

void zdListbox::Describe(engine::TypeBuilder<zdListbox>& type) {
    using Self = zdListbox;
    type.Base<zdInteractiveBase>()
        .Field("font", &Self::font)
        .Field("listPadding", &Self::listPadding)
        .Field("selectedIndex", &Self::selectedIndex)
        .Field("itemTextColor", &Self::itemTextColor)
        .Field("itemTextScale", &Self::itemTextScale)
        .Field("itemHeight", &Self::itemHeight)
        .Field("itemPadding", &Self::itemPadding)
        .Field("items", &Self::items)
        .Field("itemHighlight", &Self::itemHighlight)
        .Field("itemHover", &Self::itemHover)
        .Field("scrollbar", &Self::scrollbar)
        .Field("animateHover", &Self::animateHover)
        .Field("textScaleMode", &Self::textScaleMode)
        .Field("itemAlignment", &Self::itemAlignment)
        .Property("Font", &Self::Font, &Self::SetFont)
        .Property("ScrollPosition", &Self::ScrollPosition, &Self::SetScrollPosition)
        .Property("Items", &Self::Items, &Self::SetItems)
        .Property("SelectedIndex", &Self::SelectedIndex, &Self::SetSelectedIndex)
        .Property("ItemAlignment", &Self::ItemAlignment, &Self::SetItemAlignment)
        .Property("ItemHighlight", &Self::ItemHighlight, &Self::SetItemHighlight)
        .Property("ItemHover", &Self::ItemHover, &Self::SetItemHover)
        .Property("ItemTextColor", &Self::ItemTextColor, &Self::SetItemTextColor)
        .Property("ItemTextScale", &Self::ItemTextScale, &Self::SetItemTextScale)
        .Property("ItemHeight", &Self::ItemHeight, &Self::SetItemHeight)
        .Property("ListPadding", &Self::ListPadding, &Self::SetListPadding)
        .Property("ItemPadding", &Self::ItemPadding, &Self::SetItemPadding)
        .Property("AnimateHover", &Self::AnimateHover, &Self::SetAnimateHover)
        .Property("TextScaleMode", &Self::TextScaleMode, &Self::SetTextScaleMode)
        .Property("Scrollbar", &Self::Scrollbar, &Self::SetScrollbar)
        .Method("EnsureVisible", &Self::EnsureVisible)
        .Method("AddItem", &Self::AddItem)
        .Event("SelectedIndexChanged", &Self::SelectedIndexChanged)
        .Event("ItemClicked", &Self::ItemClicked);
    DescribeTextShadow(type);
}

zdListbox::zdListbox() : buffers(zdList<zdRenderData*>::Obtain()) {}

zdListbox::~zdListbox() = default;

// Settings

zdFontBase* zdListbox::Font() const {
    if (const zdGUIManager* manager = font ? nullptr : GetManager()) font = manager->DefaultFont();
    return font.Get();
}

void zdListbox::SetFont(zdFontBase* value) {
    if (value == font.Get()) return;
    fontFollower.Stop(*this);
    font = value;
    if (IsSwitchedOn()) fontFollower.Follow(font.Get(), *this, &zdListbox::OnFontTextureRebuilt);
    Invalidate();
}

void zdListbox::SetScrollPosition(float value) {
    if (engine::Near(value, scrollPosition)) return;
    scrollPosition = ConstrainScroll(value);
    Invalidate();
}

void zdListbox::SetItems(const std::vector<std::string>& value) {
    if (&value == &items) return;
    scrollPosition = 0;
    items = value;
    Invalidate();
}

void zdListbox::AddItem(const std::string& text) {
    items.push_back(text);
    Invalidate();
}

void zdListbox::SetSelectedIndex(int value) {
    value = std::clamp(value, -1, Count() - 1);
    if (value == selectedIndex) return;
    selectedIndex = value;
    EnsureVisible(value);
    OnSelectedIndexChanged();
    Invalidate();
}

std::optional<std::string> zdListbox::SelectedItem() const {
    if (selectedIndex < 0 || selectedIndex >= Count()) return std::nullopt;
    return items[selectedIndex];
}

void zdListbox::SetSelectedValue(const std::string& value) {
    selectedIndex = zdItemList::IndexOf(items, value);
    Invalidate();
}

void zdListbox::SetItemTextScale(float value) {
    value = std::max(value, zdTextDrawing::MINIMUM_TEXT_SCALE);
    if (engine::Near(value, itemTextScale)) return;
    itemTextScale = value;
    Invalidate();
}

void zdListbox::SetItemHeight(int value) {
    scrollPosition = 0;
    Change(itemHeight, std::max(value, 1));
}

void zdListbox::SetListPadding(zdMargins value) {
    Change(listPadding, zdRectExtensions::ConstrainPadding(value));
}

void zdListbox::SetItemPadding(zdMargins value) {
    Change(itemPadding, zdRectExtensions::ConstrainPadding(value));
}

void zdListbox::SetTextScaleMode(zdTextScaleMode value) {
    textScaleMode = value;
    Invalidate();
}

zdScrollbar* zdListbox::Scrollbar() const {
    return scrollbar.Get();
}

void zdListbox::SetScrollbar(zdScrollbar* value) {
    scrollPosition = 0;
    if (value == scrollbar.Get()) return;
    detachScrollbarEvents();
    scrollbar = value;
    attachScrollbarEvents();
    Invalidate();
}

void zdListbox::OnLocalize() {
    zdInteractiveBase::OnLocalize();
    if (zdItemList::Localize(*this, items)) Invalidate();
}

// Scrolling

float zdListbox::InnerHeight() const {
    return size.y - static_cast<float>(listPadding.Vertical());
}

float zdListbox::ConstrainScroll(float position) const {
    position = std::max(0.0f, position);
    const float inner = InnerHeight(), content = static_cast<float>(itemHeight * Count());
    return inner > content ? 0 : std::min(position, content - inner);
}

void zdListbox::EnsureVisible(int index) {
    const float top = static_cast<float>(index * itemHeight);
    if (scrollPosition > top) SetScrollPosition(top);
    const float inner = InnerHeight();
    if (scrollPosition + inner < top + static_cast<float>(itemHeight)) {
        SetScrollPosition(top - inner + static_cast<float>(itemHeight));
    }
}

void zdListbox::synchronizeScrollbarValues() {
    if (!scrollbar) return;
    scrollbar->SetIncrementAmount(static_cast<float>(itemHeight));
    scrollbar->SetMinValue(0);
    scrollbar->SetMaxValue(static_cast<float>(itemHeight * Count()));
    scrollbar->SetScrollSize(InnerHeight());
    scrollbar->SetValue(scrollPosition);
}

void zdListbox::attachScrollbarEvents() {
    if (!scrollbar || attachedScrollbar == scrollbar || !IsSwitchedOn()) return;
    detachScrollbarEvents();
    attachedScrollbar = scrollbar;
    scrollbar->ValueChanged.Add(this, [this](zdControl&, float value) { SetScrollPosition(value); });
    scrollbar->GotFocus.Add(this, [this](zdControl&, zdFocusEventArgs&) { Focus(); });
}

void zdListbox::detachScrollbarEvents() {
    if (zdScrollbar* attached = std::exchange(attachedScrollbar, nullptr).Get()) {
        attached->ValueChanged.RemoveAll(this);
        attached->GotFocus.RemoveAll(this);
    }
}

// Notifications

void zdListbox::OnSelectedIndexChanged() {
    SignalHierarchy("OnSelectedIndexChanged", selectedIndex);
    SelectedIndexChanged.Raise(*this, selectedIndex);
}

void zdListbox::OnItemClicked() {
    Signal("OnItemClicked", selectedIndex);
    ItemClicked.Raise(*this, selectedIndex);
}

// The pointer and the keys

void zdListbox::updateItemHover(const zdMouseEventArgs& args) {
    Vec2 position;
    const engine::BoxCollider* collider = CachedCollider();
    if (!collider || !GetHitPosition(args.Ray, position)) {
        hoverIndex = -1;
        hoverTweenLocation = 0;
        return;
    }
    const int row = static_cast<int>(scrollPosition + position.y - static_cast<float>(listPadding.top)) / itemHeight;
    if (row == hoverIndex) return;
    hoverIndex = row;
    Invalidate();
}

void zdListbox::selectItemUnderMouse(const zdMouseEventArgs& args) {
    const float y = GetHitPosition(args).y - static_cast<float>(listPadding.top);
    if (y < 0 || y > size.y - static_cast<float>(listPadding.bottom)) return;
    SetSelectedIndex(static_cast<int>((y + scrollPosition) / static_cast<float>(itemHeight)));
    OnItemClicked();
}

void zdListbox::OnMouseEnter(zdMouseEventArgs& args) {
    zdInteractiveBase::OnMouseEnter(args);
    Invalidate();
    touchStartPosition = args.Position;
}

void zdListbox::OnMouseLeave(zdMouseEventArgs& args) {
    zdInteractiveBase::OnMouseLeave(args);
    Invalidate();
    hoverIndex = -1;
}

void zdListbox::OnMouseDown(zdMouseEventArgs& args) {
    zdInteractiveBase::OnMouseDown(args);
    if (dynamic_cast<const zdTouchEventArgs*>(&args)) {
        touchStartPosition = args.Position;
        return;
    }
    selectItemUnderMouse(args);
}

void zdListbox::OnMouseMove(zdMouseEventArgs& args) {
    zdInteractiveBase::OnMouseMove(args);
    if (!dynamic_cast<const zdTouchEventArgs*>(&args)) {
        updateItemHover(args);
        return;
    }
    if (std::abs(args.Position.y - touchStartPosition.y) < static_cast<float>(itemHeight / 2)) return;
    SetScrollPosition(std::max(0.0f, scrollPosition + args.MoveDelta.y));
    synchronizeScrollbarValues();
    hoverIndex = -1;
}

void zdListbox::OnMouseUp(zdMouseEventArgs& args) {
    hoverIndex = -1;
    zdInteractiveBase::OnMouseUp(args);
    const bool isTap = dynamic_cast<const zdTouchEventArgs*>(&args) &&
                       std::abs(args.Position.y - touchStartPosition.y) < static_cast<float>(itemHeight);
    if (isTap) selectItemUnderMouse(args);
}

void zdListbox::OnMouseWheel(zdMouseEventArgs& args) {
    zdInteractiveBase::OnMouseWheel(args);
    SetScrollPosition(std::max(0.0f, scrollPosition - static_cast<float>(itemHeight) * std::trunc(args.WheelDelta)));
    synchronizeScrollbarValues();
    updateItemHover(args);
}

void zdListbox::OnKeyDown(zdKeyEventArgs& args) {
    const int page = static_cast<int>(std::floor(InnerHeight() / static_cast<float>(itemHeight)));
    switch (args.KeyCode) {
        case zdKeyCode::UpArrow: SetSelectedIndex(std::max(0, selectedIndex - 1)); break;
        case zdKeyCode::DownArrow: SetSelectedIndex(selectedIndex + 1); break;
        case zdKeyCode::Home: SetSelectedIndex(0); break;
        case zdKeyCode::End: SetSelectedIndex(Count()); break;
        case zdKeyCode::PageUp: SetSelectedIndex(std::max(0, selectedIndex - page)); break;
        case zdKeyCode::PageDown: SetSelectedIndex(selectedIndex + page); break;
        default: break;
    }
    zdInteractiveBase::OnKeyDown(args);
}

// Drawing

float zdListbox::TextScaleMultiplier() const {
    return zdTextDrawing::TextScaleMultiplier(*this, textScaleMode, startSize.y, false);
}

void zdListbox::RenderBand(const std::string& itemName, float top) {
    const zdAtlas::ItemInfo* item = FindSprite(itemName);
    if (!item) return;
    const Vec3 corner =
        zdPivotExtensions::TransformToUpperLeft(pivot, size) + Vec3(listPadding.left, -(listPadding.top + top), 0);
    zdSlicedSprite::renderItem(
        *renderData, {.atlas = atlas.Get(),
                      .spriteInfo = item,
                      .color = ApplyOpacity(color),
                      .pixelsToUnits = PixelsToUnits(),
                      .size = {size.x - static_cast<float>(listPadding.Horizontal()), static_cast<float>(itemHeight)},
                      .offset = corner});
}

bool zdListbox::renderHover() {
    if (!IsEnabled() || hoverIndex < 0 || hoverIndex >= Count() || !FindSprite(itemHover)) return false;
    const float target = static_cast<float>(hoverIndex * itemHeight);
    if (!animateHover) {
        hoverTweenLocation = target;
    } else {
        const float halfInner = InnerHeight() / 2;
        if (std::abs(hoverTweenLocation - target) > halfInner) {
            hoverTweenLocation = target + halfInner * (hoverTweenLocation > target ? 1.0f : -1.0f);
        }
        const float step = engine::Clock::FrameTime() / PixelsToUnits() * HOVER_GLIDE_SPEED;
        hoverTweenLocation += std::clamp(target - hoverTweenLocation, -step, step);
    }
    RenderBand(itemHover, hoverTweenLocation - scrollPosition);
    return hoverTweenLocation != target;
}

void zdListbox::renderSelection() {
    if (selectedIndex < 0) return;
    RenderBand(itemHighlight, static_cast<float>(selectedIndex * itemHeight) - scrollPosition);
}

void zdListbox::renderItems() {
    if (!font || items.empty()) return;
    const float pixelsToUnits = PixelsToUnits();
    const engine::Color32 tint = IsEnabled() ? itemTextColor : disabledColor;
    const Vec2 box(size.x - static_cast<float>(itemPadding.Horizontal() + listPadding.Horizontal()),
                   static_cast<float>(itemHeight - itemPadding.Vertical()));
    const Vec3 upperLeft = zdPivotExtensions::TransformToUpperLeft(pivot, size);
    const float height = static_cast<float>(itemHeight);
    for (int row = 0; row < Count(); ++row) {
        const float top = static_cast<float>(listPadding.top + row * itemHeight + itemPadding.top) - scrollPosition;
        if (top + height >= 0) {
            const Vec3 corner = upperLeft + Vec3(listPadding.left + itemPadding.left, -top, 0);
            const zdPooled<zdFontRendererBase> renderer =
                zdTextDrawing::ObtainRenderer(*font, corner, pixelsToUnits, atlas.Get(), renderData.get());
            renderer->WordWrap = false;
            renderer->MultiLine = false;
            renderer->MaxSize = box;
            renderer->TextScale = itemTextScale * TextScaleMultiplier();
            renderer->ProcessMarkup = true;
            renderer->OverrideMarkupColors = false;
            renderer->TextAlign = itemAlignment;
            renderer->DefaultColor = tint;
            renderer->Opacity = CalculateOpacity();
            CastShadowWith(*renderer);
            renderer->Render(items[row], *textRenderData);
        }
        if (top + height > size.y) break;
    }
}

void zdListbox::clipQuads(zdRenderData& buffer, int startIndex) const {
    const float pixelsToUnits = PixelsToUnits();
    const float upper = zdPivotExtensions::TransformToUpperLeft(pivot, size).y;
    const float topLine = (upper - static_cast<float>(listPadding.top)) * pixelsToUnits;
    const float bottomLine = (upper - size.y + static_cast<float>(listPadding.bottom)) * pixelsToUnits;
    for (int first = startIndex; first + 3 < buffer.Vertices.Count(); first += 4) {
        const auto clip = [&](float line, bool fromBelow) {
            float top = -1e30f, bottom = 1e30f;
            for (int i = first; i < first + 4; ++i) {
                top = std::max(top, buffer.Vertices[i].y);
                bottom = std::min(bottom, buffer.Vertices[i].y);
            }
            const float height = top - bottom;
            if (height <= 0 || (fromBelow ? bottom >= line : top <= line)) return;
            float topV = 0, bottomV = 0;
            for (int i = first; i < first + 4; ++i) {
                (buffer.Vertices[i].y == top ? topV : bottomV) = buffer.UV[i].y;
            }
            const float kept = fromBelow ? 1 - std::abs(top - line) / height : std::abs(line - top) / height;
            const float newV = fromBelow ? std::lerp(bottomV, topV, std::clamp(kept, 0.0f, 1.0f))
                                         : std::lerp(topV, bottomV, std::clamp(kept, 0.0f, 1.0f));
            for (int i = first; i < first + 4; ++i) {
                Vec3& vertex = buffer.Vertices[i];
                const bool moves = fromBelow ? vertex.y == bottom : vertex.y == top;
                vertex.y = fromBelow ? std::max(vertex.y, line) : std::min(vertex.y, line);
                if (moves) buffer.UV[i].y = newV;
            }
        };
        clip(bottomLine, true);
        clip(topLine, false);
    }
}

const zdList<zdRenderData*>* zdListbox::RenderMultiple() {
    if (!Atlas() || !Font() || !isVisible) return nullptr;
    if (!zdTextControlBuffers::Prepare(*atlas, GetTransform().LocalToWorld(), isControlInvalidated, renderData,
                                       textRenderData, *buffers)) {
        return buffers.get();
    }
    renderBackground();
    const int highlightsStart = renderData->Vertices.Count();
    const bool gliding = renderHover();
    renderSelection();
    renderItems();
    clipQuads(*renderData, highlightsStart);
    clipQuads(*textRenderData, 0);

    isControlInvalidated = false;
    // A gliding highlight is drawn again in the next frame, until it arrives.
    if (gliding) Invalidate();
    updateCollider();
    return buffers.get();
}

// The font

void zdListbox::UpdateFontInfo() {
    const float scale = itemTextScale * TextScaleMultiplier();
    for (const std::string& item : items) zdTextDrawing::RequestCharacters(Font(), item, scale);
}

void zdListbox::OnFontTextureRebuilt() {
    UpdateFontInfo();
    Invalidate();
}

// Hooks

void zdListbox::OnCreated() {
    zdInteractiveBase::OnCreated();
    startSize = size;
}

void zdListbox::OnEnabled() {
    zdInteractiveBase::OnEnabled();
    fontFollower.Follow(Font(), *this, &zdListbox::OnFontTextureRebuilt);
}

void zdListbox::OnFrame() {
    zdInteractiveBase::OnFrame();
    if (size == Vec2(0)) size = DEFAULT_SIZE;
    if (isControlInvalidated) synchronizeScrollbarValues();
}

void zdListbox::OnLateFrame() {
    zdInteractiveBase::OnLateFrame();
    attachScrollbarEvents();
}

void zdListbox::OnDisabled() {
    zdInteractiveBase::OnDisabled();
    fontFollower.Stop(*this);
    detachScrollbarEvents();
}

void zdListbox::OnDestroyed() {
    zdInteractiveBase::OnDestroyed();
    detachScrollbarEvents();
}
