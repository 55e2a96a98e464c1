/*
 * Places the active children of a panel one after another along a line and starts a new line when
 * the next child would cross the limit. PerformLayout does the placing. The setters call it once a
 * value really differs, and the size and z-order signals subscribed in OnEnabled and Follow lead
 * to it as well. The panel reference is shared by these methods: OnEnabled finds it, OnDisabled
 * drops it, and PerformLayout looks it up again when it is empty.
 */
#include "kit/controls/zdPanelFlowLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "kit/controls/zdPanel.h"

using engine::Vec2;
using engine::Vec3;

void zdPanelFlowLayout::Describe(engine::TypeBuilder<zdPanelFlowLayout>& type) {
    using Self = zdPanelFlowLayout;
    // Fields bind the members directly, while properties go through the setters, so only a write
    // through a property is checked and lays out again.
    type.Field("borderPadding", &Self::borderPadding)
        .Field("itemSpacing", &Self::itemSpacing)
        .Field("flowDirection", &Self::flowDirection)
        .Field("hideClippedControls", &Self::hideClippedControls)
        .Field("maxLayoutSize", &Self::maxLayoutSize)
        .Field("excludedControls", &Self::excludedControls)
        .Property("Direction", &Self::Direction, &Self::SetDirection)
        .Property("ItemSpacing", &Self::ItemSpacing, &Self::SetItemSpacing)
        .Property("BorderPadding", &Self::BorderPadding, &Self::SetBorderPadding)
        .Property("HideClippedControls", &Self::HideClippedControls, &Self::SetHideClippedControls)
        .Property("MaxLayoutSize", &Self::MaxLayoutSize, &Self::SetMaxLayoutSize)
        .Method("PerformLayout", &Self::PerformLayout)
        .Method("OnControlAdded", &Self::OnControlAdded)
        .Method("OnControlRemoved", &Self::OnControlRemoved);
}

void zdPanelFlowLayout::SetDirection(zdControlOrientation value) {
    if (value == flowDirection) return;
    flowDirection = value;
    PerformLayout();
}

void zdPanelFlowLayout::SetItemSpacing(Vec2 value) {
    // Clamped before the comparison, so asking for -5 while the spacing is 0 counts as no change.
    value = glm::max(value, Vec2(0));
    if (value == itemSpacing) return;
    itemSpacing = value;
    PerformLayout();
}

void zdPanelFlowLayout::SetBorderPadding(zdMargins value) {
    zdRectExtensions::ConstrainPadding(value);
    if (value == borderPadding) return;
    borderPadding = value;
    PerformLayout();
}

void zdPanelFlowLayout::SetHideClippedControls(bool value) {
    if (value == hideClippedControls) return;
    hideClippedControls = value;
    PerformLayout();
}

void zdPanelFlowLayout::SetMaxLayoutSize(int value) {
    if (value == maxLayoutSize) return;
    maxLayoutSize = value;
    PerformLayout();
}

bool zdPanelFlowLayout::IsExcluded(const zdControl& child) const {
    // Compares identity, so an emptied reference in the list matches no child.
    return std::ranges::any_of(excludedControls, [&child](const auto& excluded) { return excluded.Get() == &child; });
}

bool zdPanelFlowLayout::Fits(const zdControl& child) const {
    if (!hideClippedControls) return true;
    // Only the right and bottom edges are tested, because the flow starts at the left and top
    // padding. The comparison is strict: with a width of 100 and a right padding of 10, a child
    // ending at 89 fits and one ending at 90 does not.
    const Vec3 corner = child.RelativePosition();
    return corner.x + child.Width() < panel->Width() - static_cast<float>(borderPadding.right) &&
           corner.y + child.Height() < panel->Height() - static_cast<float>(borderPadding.bottom);
}

void zdPanelFlowLayout::PerformLayout() {
    // A setter can run before OnEnabled has found the panel, so it is looked up here too. Without
    // a panel nothing is laid out.
    if (!panel) panel = GetObject().Find<zdPanel>();
    if (!panel) return;

    const bool horizontal = flowDirection == zdControlOrientation::Horizontal;
    const Vec2 start(borderPadding.left, borderPadding.top);
    // The limit is a coordinate from the panel's edge, not a length from the padding: a maximum of
    // 200 with a left padding of 10 leaves 190 for the children.
    const float limitX = horizontal && maxLayoutSize > 0 ? static_cast<float>(maxLayoutSize)
                                                         : panel->Width() - static_cast<float>(borderPadding.right);
    const float limitY = !horizontal && maxLayoutSize > 0 ? static_cast<float>(maxLayoutSize)
                                                          : panel->Height() - static_cast<float>(borderPadding.bottom);
    Vec2 cursor = start;
    float lineExtent = 0;

    // The loop walks a copy, so handlers set off by moving or hiding a child cannot disturb it.
    const zdPooled<zdControlList> children = panel->Controls().Clone();
    for (int index = 0; index < children->Count(); ++index) {
        zdControl* child = (*children)[index].Get();
        // Visibility is not tested, so a child hidden by an earlier pass is placed and judged
        // again.
        if (!child || !child->IsSwitchedOn() || !child->GetObject().IsActive() || IsExcluded(*child)) continue;

        if (index > 0) {
            if (horizontal) {
                cursor.x += itemSpacing.x;
                // With a width of 100, padding of 10, spacing of 5 and children of 40 by 20, the
                // first sits at x 10. The second would end at 95, past 90, so it moves to x 10, y
                // 35. A child too long for any line is still placed, at the start of one.
                if (cursor.x + child->Width() > limitX) {
                    cursor = {start.x, cursor.y + lineExtent};
                    lineExtent = 0;
                }
            } else {
                cursor.y += itemSpacing.y;
                if (cursor.y + child->Height() > limitY) {
                    cursor = {cursor.x + lineExtent, start.y};
                    lineExtent = 0;
                }
            }
        }
        child->SetRelativePosition(Vec3(cursor, 0));
        if (horizontal) {
            cursor.x += child->Width();
            // The spacing to the next line is already part of the extent, so wrapping adds only
            // this number.
            lineExtent = std::max(lineExtent, std::ceil(child->Height() + itemSpacing.y));
        } else {
            cursor.y += child->Height();
            lineExtent = std::max(lineExtent, std::ceil(child->Width() + itemSpacing.x));
        }
        // Must come after the child is placed, since Fits reads its position.
        child->SetIsVisible(Fits(*child));
    }
}

void zdPanelFlowLayout::Follow(zdControl& child) {
    // Removing first keeps one handler per signal when a child is followed twice, once on joining
    // and once from OnEnabled.
    child.ZOrderChanged.RemoveAll(this);
    child.SizeChanged.RemoveAll(this);
    child.ZOrderChanged.Add(this, [this](zdControl&, int) { PerformLayout(); });
    child.SizeChanged.Add(this, [this](zdControl&, Vec2) { PerformLayout(); });
}

void zdPanelFlowLayout::OnControlAdded(zdControl& /*container*/, zdControl& child) {
    Follow(child);
    PerformLayout();
}

void zdPanelFlowLayout::OnControlRemoved(zdControl& /*container*/, zdControl& child) {
    child.ZOrderChanged.RemoveAll(this);
    child.SizeChanged.RemoveAll(this);
    PerformLayout();
}

void zdPanelFlowLayout::OnEnabled() {
    panel = GetObject().Find<zdPanel>();
    if (!panel) {
        engine::Log::Error("The {} component requires a zdPanel component. ({})", "zdPanelFlowLayout",
                           GetObject().Path());
        SetSwitchedOn(false);
        return;
    }
    panel->SizeChanged.Add(this, [this](zdControl&, Vec2) { PerformLayout(); });
    // Children that joined before the layout was switched on are followed as well.
    panel->ForEachChild([this](zdControl& child) { Follow(child); });
}

void zdPanelFlowLayout::OnDisabled() {
    if (panel) panel->SizeChanged.RemoveAll(this);
    // Cleared only after the handler is removed, as the reference is the way to the signal.
    panel = nullptr;
}
