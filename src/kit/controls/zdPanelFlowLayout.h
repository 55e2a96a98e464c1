// Flows the children of the panel on its object in rows from left to right, or in columns from top to bottom, each
// line wrapping into the next. It lays out again whenever a child joins or leaves, or a child or the panel changes its
// size, and shows every child that it places unless it hides those that do not fit.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "kit/core/zdControl.h"

class zdPanel;

class zdPanelFlowLayout : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<zdPanelFlowLayout>& type);

    zdControlOrientation Direction() const { return flowDirection; }
    void SetDirection(zdControlOrientation value);
    /// Pixels between neighbours, along x and along y; never negative.
    engine::Vec2 ItemSpacing() const { return itemSpacing; }
    void SetItemSpacing(engine::Vec2 value);
    const zdMargins& BorderPadding() const { return borderPadding; }
    void SetBorderPadding(zdMargins value);
    bool HideClippedControls() const { return hideClippedControls; }
    void SetHideClippedControls(bool value);
    /// Above 0, the length of a line in place of the panel's inner size.
    int MaxLayoutSize() const { return maxLayoutSize; }
    void SetMaxLayoutSize(int value);
    /// Children that the layout leaves where they are. Changing the list lays out nothing.
    std::vector<engine::Ref<zdControl>>& ExcludedControls() { return excludedControls; }

    void PerformLayout();

    /// The panel's signals.
    void OnControlAdded(zdControl& container, zdControl& child);
    void OnControlRemoved(zdControl& container, zdControl& child);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool IsExcluded(const zdControl& child) const;
    bool Fits(const zdControl& child) const;
    void Follow(zdControl& child);

    zdMargins borderPadding;
    engine::Vec2 itemSpacing{0};
    zdControlOrientation flowDirection = zdControlOrientation::Horizontal;
    bool hideClippedControls = false;
    int maxLayoutSize = 0;
    std::vector<engine::Ref<zdControl>> excludedControls;
    engine::Ref<zdPanel> panel;
};
