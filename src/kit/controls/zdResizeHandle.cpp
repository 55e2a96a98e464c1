#include "kit/controls/zdResizeHandle.h"

#include "kit/controls/zdBackground.h"
#include "kit/controls/zdTrack.h"
#include "kit/core/zdGUIManager.h"
#include "kit/text/sprites/zdAtlas.h"

using engine::Vec2;
using engine::Vec3;

namespace {

const Vec2 RESIZE_HANDLE_SIZE{25, 25};
/// The largest size on an axis of which the parent has no maximum.
constexpr float UNLIMITED_SIZE = 2048;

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
    if (const zdGUIManager* manager = atlas ? nullptr : GetManager()) atlas = manager->DefaultAtlas();
    return atlas.Get();
}

void zdResizeHandle::SetAtlas(zdAtlas* value) {
    if (zdAtlas::Equals(value, atlas.Get())) return;
    atlas = value;
    Invalidate();
}

void zdResizeHandle::OnFirstActivation() {
    zdControl::OnFirstActivation();
    if (glm::dot(size, size) > ZD_SMALLEST) return;
    SetSize(RESIZE_HANDLE_SIZE);
    if (zdControl* above = Parent()) {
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
    mouseAnchorPos =
        zdTrack::PointerOnPlane(args.Ray, -above->GetTransform().Forward(), above->GetTransform().Position());
    startSize = above->Size();
    startPosition = above->RelativePosition();
    minEdgePos = Vec2(startPosition);
    maxEdgePos = Vec2(startPosition) + startSize;

    const Vec2 smallest = above->CalculateMinimumSize();
    Vec2 largest = above->MaximumSize();
    // An axis without a limit is held to the largest sensible size, not to 0.
    for (int axis = 0; axis < 2; ++axis) {
        if (largest[axis] <= 0) largest[axis] = UNLIMITED_SIZE;
    }
    const Vec2 far = Vec2(startPosition) + startSize;
    if (Moves(ResizeEdge::Left)) {
        minEdgePos.x = far.x - largest.x;
        maxEdgePos.x = far.x - smallest.x;
    } else if (Moves(ResizeEdge::Right)) {
        minEdgePos.x = startPosition.x + smallest.x;
        maxEdgePos.x = startPosition.x + largest.x;
    }
    if (Moves(ResizeEdge::Top)) {
        minEdgePos.y = far.y - largest.y;
        maxEdgePos.y = far.y - smallest.y;
    } else if (Moves(ResizeEdge::Bottom)) {
        minEdgePos.y = startPosition.y + smallest.y;
        maxEdgePos.y = startPosition.y + largest.y;
    }
    zdControl::OnMouseDown(args);
}

void zdResizeHandle::OnMouseMove(zdMouseEventArgs& args) {
    zdControl* above = Parent();
    if (!IsSet(args.Buttons, zdMouseButtons::Left) || edges == ResizeEdge::None || !above) return;
    args.Use();
    const Vec3 delta =
        (zdTrack::PointerOnPlane(args.Ray, zdTrack::CameraBackward(*this), mouseAnchorPos) - mouseAnchorPos) /
        PixelsToUnits();
    const auto clampX = [this](float value) { return std::min(maxEdgePos.x, std::max(minEdgePos.x, value)); };
    const auto clampY = [this](float value) { return std::min(maxEdgePos.y, std::max(minEdgePos.y, value)); };

    float left = startPosition.x, top = startPosition.y;
    float right = left + startSize.x, bottom = top + startSize.y;
    if (Moves(ResizeEdge::Left)) {
        left = clampX(startPosition.x + delta.x);
    } else if (Moves(ResizeEdge::Right)) {
        right = clampX(right + delta.x);
    }
    if (Moves(ResizeEdge::Top)) {
        top = clampY(startPosition.y - delta.y);
    } else if (Moves(ResizeEdge::Bottom)) {
        bottom = clampY(bottom - delta.y);
    }
    above->SetSize({right - left, bottom - top});
    above->SetRelativePosition({left, top, 0});
    const zdGUIManager* manager = above->GetManager();
    if (manager && manager->PixelPerfectMode()) above->MakePixelPerfect();
}

void zdResizeHandle::OnMouseUp(zdMouseEventArgs& args) {
    if (zdControl* above = Parent()) above->MakePixelPerfect();
    args.Use();
    zdControl::OnMouseUp(args);
}
