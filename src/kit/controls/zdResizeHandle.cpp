/*
 * Lets the pointer drag one or two edges of the parent control. Pressing records the parent's
 * rectangle and works out how far each moving edge may go; every move then starts from that record
 * rather than from the last result, so rounding does not build up during a drag. Releasing snaps
 * the parent to whole pixels. Positions are in the parent's relative pixels, with y running down.
 */
#include "kit/controls/zdResizeHandle.h"

#include "kit/controls/zdBackground.h"
#include "kit/controls/zdControlAtlas.h"
#include "kit/controls/zdTrack.h"
#include "kit/core/zdGUIManager.h"
#include "kit/text/sprites/zdAtlas.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// Given to a handle that has no size of its own when first activated.
const Vec2 RESIZE_HANDLE_SIZE{25, 25};
/// The largest size on an axis of which the parent has no maximum.
constexpr float UNLIMITED_SIZE = 2048;

/// An axis of the parent: its near edge, its far edge, and the sign that turns pointer travel into pixels along it (y
/// runs down in pixels and up in the world).
struct Axis {
    // Subscript into the two-component vectors, 0 for x and 1 for y.
    int index;
    zdResizeHandle::ResizeEdge nearEdge, farEdge;
    float pointerSign;
};
constexpr Axis AXES[] = {{0, zdResizeHandle::ResizeEdge::Left, zdResizeHandle::ResizeEdge::Right, 1},
                         {1, zdResizeHandle::ResizeEdge::Top, zdResizeHandle::ResizeEdge::Bottom, -1}};

}  // namespace

void zdResizeHandle::Describe(engine::TypeBuilder<zdResizeHandle>& type) {
    using Self = zdResizeHandle;
    type.Base<zdControl>()
        .Field("atlas", &Self::atlas)
        .Field("backgroundSprite", &Self::backgroundSprite)
        .Field("edges", &Self::edges)
        .Property("Atlas", &Self::Atlas, &Self::SetAtlas)
        .Property("BackgroundSprite", &Self::BackgroundSprite, &Self::SetBackgroundSprite)
        .Property("Edges", &Self::Edges, &Self::SetEdges);
}

zdAtlas* zdResizeHandle::Atlas() const {
    return zdControlAtlas::Resolve(*this, atlas);
}

void zdResizeHandle::SetAtlas(zdAtlas* value) {
    zdControlAtlas::Change(*this, atlas, value);
}

void zdResizeHandle::OnFirstActivation() {
    zdControl::OnFirstActivation();
    if (glm::dot(size, size) > ZD_SMALLEST) return;
    SetSize(RESIZE_HANDLE_SIZE);
    if (zdControl* above = Parent()) {
        // Uses the size just set: in a parent of 200 by 100 the handle lands at 175, 75. The
        // anchors then tie it to that corner. A handle that came with a size keeps its own place.
        SetRelativePosition(Vec3(above->Size() - size, 0));
        SetAnchor(zdAnchorStyle::Bottom | zdAnchorStyle::Right);
    }
}

void zdResizeHandle::OnRebuildRenderData() {
    zdBackground::Draw(*this, *renderData, Atlas(), backgroundSprite,
                       ApplyOpacity(IsEnabled() ? color : disabledColor));
}

void zdResizeHandle::OnMouseDown(zdMouseEventArgs& args) {
    args.Use();
    zdControl* above = Parent();
    if (!above) {
        zdControl::OnMouseDown(args);
        return;
    }
    // The press point is taken in world space on the parent's plane; later travel is measured from
    // it.
    mouseAnchorPos =
        zdTrack::PointerOnPlane(args.Ray, -above->GetTransform().Forward(), above->GetTransform().Position());
    startSize = above->Size();
    startPosition = above->RelativePosition();
    const Vec2 near(startPosition), far = near + startSize;
    minEdgePos = near;
    maxEdgePos = far;

    const Vec2 smallest = above->CalculateMinimumSize();
    Vec2 largest = above->MaximumSize();
    // An axis without a limit is held to the largest sensible size, not to 0.
    for (int axis = 0; axis < 2; ++axis) {
        if (largest[axis] <= 0) largest[axis] = UNLIMITED_SIZE;
    }
    for (const Axis& axis : AXES) {
        const int i = axis.index;
        // The edge opposite the moving one stays fixed and sets the range. For a parent from 100
        // to 300 with sizes between 50 and 400, the left edge may go from -100 to 250 and the
        // right edge from 150 to 500. If both edges of an axis are set, the near one moves.
        if (Moves(axis.nearEdge)) {
            minEdgePos[i] = far[i] - largest[i];
            maxEdgePos[i] = far[i] - smallest[i];
        } else if (Moves(axis.farEdge)) {
            minEdgePos[i] = near[i] + smallest[i];
            maxEdgePos[i] = near[i] + largest[i];
        }
    }
    zdControl::OnMouseDown(args);
}

void zdResizeHandle::OnMouseMove(zdMouseEventArgs& args) {
    zdControl* above = Parent();
    if (!IsSet(args.Buttons, zdMouseButtons::Left) || edges == ResizeEdge::None || !above) return;
    args.Use();
    // World travel is divided by the units per pixel, because the stored edges are in pixels.
    const Vec3 delta =
        (zdTrack::PointerOnPlane(args.Ray, zdTrack::CameraBackward(*this), mouseAnchorPos) - mouseAnchorPos) /
        PixelsToUnits();
    Vec2 near(startPosition), far = near + startSize;
    for (const Axis& axis : AXES) {
        const int i = axis.index;
        const auto clamp = [&](float value) { return std::min(maxEdgePos[i], std::max(minEdgePos[i], value)); };
        // Dragging down by 12 pixels gives a delta of -12 on y, which the sign turns into a travel
        // of 12.
        const float travel = axis.pointerSign * delta[i];
        if (Moves(axis.nearEdge)) {
            near[i] = clamp(near[i] + travel);
        } else if (Moves(axis.farEdge)) {
            far[i] = clamp(far[i] + travel);
        }
    }
    // Size and position are both set so that the fixed edge stays put: moving the left edge from
    // 100 to 120 with the right at 300 gives a width of 180 at 120.
    above->SetSize(far - near);
    above->SetRelativePosition(Vec3(near, 0));
    const zdGUIManager* manager = above->GetManager();
    if (manager && manager->PixelPerfectMode()) above->MakePixelPerfect();
}

void zdResizeHandle::OnMouseUp(zdMouseEventArgs& args) {
    // Applied whatever the manager's pixel-perfect mode, which matters only during the drag.
    if (zdControl* above = Parent()) above->MakePixelPerfect();
    args.Use();
    zdControl::OnMouseUp(args);
}
