/*
 * Gives a control a background sprite that follows its state. Sprite names are looked up in an
 * atlas, which falls back to the manager's default, and the chosen sprite supplies both the
 * picture and the smallest size its borders allow. Setters and input handlers call Invalidate, and
 * the next Render leads to a rebuild in which renderBackground can draw the sprite for the state
 * at that moment.
 */
#include "kit/core/zdInteractiveBase.h"

#include "kit/core/zdGUIManager.h"
#include "kit/text/sprites/zdSlicedSprite.h"

using engine::Vec2;

// The Field entries bind the members themselves, while the Property entries go through the
// accessors and so through their checks and Invalidate.
void zdInteractiveBase::Describe(engine::TypeBuilder<zdInteractiveBase>& type) {
    type.Base<zdControl>()
        .Field("atlas", &zdInteractiveBase::atlas)
        .Field("backgroundSprite", &zdInteractiveBase::backgroundSprite)
        .Field("hoverSprite", &zdInteractiveBase::hoverSprite)
        .Field("disabledSprite", &zdInteractiveBase::disabledSprite)
        .Field("focusSprite", &zdInteractiveBase::focusSprite)
        .Property("Atlas", &zdInteractiveBase::Atlas, &zdInteractiveBase::SetAtlas)
        .Property("BackgroundSprite", &zdInteractiveBase::BackgroundSprite, &zdInteractiveBase::SetBackgroundSprite)
        .Property("HoverSprite", &zdInteractiveBase::HoverSprite, &zdInteractiveBase::SetHoverSprite)
        .Property("DisabledSprite", &zdInteractiveBase::DisabledSprite, &zdInteractiveBase::SetDisabledSprite)
        .Property("FocusSprite", &zdInteractiveBase::FocusSprite, &zdInteractiveBase::SetFocusSprite);
}

zdAtlas* zdInteractiveBase::Atlas() const {
    // The default atlas is stored on first use, so a later change of the manager's default does
    // not reach this control. With no manager the result is null, and the next call tries again.
    if (const zdGUIManager* manager = atlas ? nullptr : GetManager()) atlas = manager->DefaultAtlas();
    return atlas.Get();
}

void zdInteractiveBase::SetAtlas(zdAtlas* value) {
    // The comparison uses the stored field, not Atlas(), so setting an atlas does not first pull
    // in the default.
    if (zdAtlas::Equals(value, atlas.Get())) return;
    atlas = value;
    Invalidate();
}

void zdInteractiveBase::SetBackgroundSprite(const std::string& value) {
    if (Change(backgroundSprite, value)) setDefaultSize(value);
}

void zdInteractiveBase::setDefaultSize(const std::string& spriteName) {
    const zdAtlas::ItemInfo* sprite = FindSprite(spriteName);
    // Only a control that still has no size takes the sprite's size, so changing the sprite later
    // does not resize it.
    if (sprite && size == Vec2(0)) SetSize(sprite->sizeInPixels);
}

bool zdInteractiveBase::CanFocus() const {
    return (IsEnabled() && IsVisible()) || zdControl::CanFocus();
}

Vec2 zdInteractiveBase::CalculateMinimumSize() {
    const zdAtlas::ItemInfo* sprite = getBackgroundSprite();
    if (!sprite) return minSize;
    // The borders must fit side by side: with 8 on the left and 8 on the right, SetSize will not
    // go below a width of 16 unless maxSize does. The sprite is the one for the current state, so
    // the minimum can change with it.
    return glm::max(minSize, Vec2(sprite->border.Horizontal(), sprite->border.Vertical()));
}

void zdInteractiveBase::OnMouseEnter(zdMouseEventArgs& args) {
    zdControl::OnMouseEnter(args);
    Invalidate();
}

void zdInteractiveBase::OnMouseLeave(zdMouseEventArgs& args) {
    zdControl::OnMouseLeave(args);
    Invalidate();
}

void zdInteractiveBase::OnGotFocus(zdFocusEventArgs& args) {
    zdControl::OnGotFocus(args);
    // The focus decides which sprite getBackgroundSprite picks, so the render data has to be
    // rebuilt.
    Invalidate();
}

void zdInteractiveBase::OnLostFocus(zdFocusEventArgs& args) {
    zdControl::OnLostFocus(args);
    Invalidate();
}

const zdAtlas::ItemInfo* zdInteractiveBase::FindSprite(const std::string& name) const {
    // Atlas() has to run first, because it may fill the atlas field that is used directly
    // afterwards.
    return Atlas() && !name.empty() ? atlas->Item(name) : nullptr;
}

const zdAtlas::ItemInfo* zdInteractiveBase::getBackgroundSprite() {
    const zdAtlas::ItemInfo* forState = nullptr;
    // Disabled comes before focus. A state whose sprite is unnamed or not found falls back to the
    // normal background.
    if (!IsEnabled()) {
        forState = FindSprite(disabledSprite);
    } else if (HasFocus()) {
        forState = FindSprite(focusSprite);
    }
    return forState ? forState : FindSprite(backgroundSprite);
}

engine::Color32 zdInteractiveBase::getActiveColor() {
    // A sprite made for the disabled state needs no tint on top.
    return IsEnabled() || FindSprite(disabledSprite) ? color : disabledColor;
}

void zdInteractiveBase::renderBackground() {
    const zdAtlas::ItemInfo* sprite = getBackgroundSprite();
    if (!sprite || !Atlas()) return;
    // The buffer is used without a check, so call this from a rebuild, where Render has already
    // obtained it. The offset makes the picture start at the upper left corner, while the
    // transform sits at the pivot.
    zdSlicedSprite::renderItem(*renderData, {.atlas = Atlas(),
                                             .spriteInfo = sprite,
                                             .color = ApplyOpacity(getActiveColor()),
                                             .pixelsToUnits = PixelsToUnits(),
                                             .size = size,
                                             .offset = zdPivotExtensions::TransformToUpperLeft(pivot, size)});
}
