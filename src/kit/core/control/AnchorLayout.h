// Keeps one control in its place. It records the margins whenever someone else moves or resizes the control, and puts
// the control back between them when its parent or the screen changes size.
#pragma once

#include <optional>
#include <string>

#include "kit/core/control/zdAnchorMargins.h"
#include "kit/core/zdControl.h"

class zdControl::AnchorLayout {
public:
    static void Describe(engine::TypeBuilder<AnchorLayout>& type);

    explicit AnchorLayout(zdAnchorStyle style = zdAnchorStyle::None) : anchorStyle(style) {}
    AnchorLayout(zdAnchorStyle style, zdControl& newOwner);

    /// Also takes over the owner's anchor.
    void Attach(zdControl* newOwner);
    /// From now on it lays nothing out.
    void Dispose();

    zdAnchorStyle AnchorStyle() const { return anchorStyle; }
    void SetAnchorStyle(zdAnchorStyle value);

    bool IsPerformingLayout() const { return performingLayout; }
    bool IsLayoutSuspended() const { return suspendLayoutCounter > 0; }
    bool HasPendingLayoutRequest() const { return pendingLayoutRequest; }

    void SuspendLayout() { ++suspendLayoutCounter; }
    void ResumeLayout();
    void PerformLayout();
    /// Records the margins; unless forced, not while it is suspended or placing the control itself.
    void Reset(bool force = false);

    std::string ToString() const;

    /// None until they are first recorded.
    std::optional<zdAnchorMargins> margins;

private:
    std::optional<engine::Vec2> GetParentSize() const;
    engine::Rect GetOwnerRect() const;

    zdAnchorStyle anchorStyle;
    engine::Ref<zdControl> owner;
    int suspendLayoutCounter = 0;
    bool performingLayout = false;
    bool disposed = false;
    bool pendingLayoutRequest = false;
};
