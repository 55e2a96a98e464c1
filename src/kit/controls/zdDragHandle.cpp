/*
 * Moves the parent by world points: a press notes where the pointer's ray meets the parent's
 * plane, each move with the left button held adds the pointer's step to the parent's position, and
 * the release aligns it to pixels. lastPosition links these events, so a press has to come before
 * the moves.
 */
#include "kit/controls/zdDragHandle.h"

#include "kit/controls/zdTrack.h"

using engine::Vec2;
using engine::Vec3;

namespace {

const Vec2 LOOSE_DRAG_HANDLE_SIZE{200, 25};
constexpr float DRAG_HANDLE_HEIGHT = 30;

}  // namespace

void zdDragHandle::Describe(engine::TypeBuilder<zdDragHandle>& type) {
    type.Base<zdControl>();
}

void zdDragHandle::OnFirstActivation() {
    zdControl::OnFirstActivation();
    // A size that was set is kept; the defaults apply just to a size of practically zero.
    if (glm::dot(size, size) > ZD_SMALLEST) return;
    zdControl* above = Parent();
    if (!above) {
        SetSize(LOOSE_DRAG_HANDLE_SIZE);
        return;
    }
    SetSize({above->Width(), DRAG_HANDLE_HEIGHT});
    SetAnchor(zdAnchorStyle::Top | zdAnchorStyle::Left | zdAnchorStyle::Right);
    SetRelativePosition(Vec3(0));
}

void zdDragHandle::OnMouseDown(zdMouseEventArgs& args) {
    zdControl* above = Parent();
    if (above) {
        GetRootContainer().BringToFront();
        above->BringToFront();
        args.Use();
        lastPosition =
            zdTrack::PointerOnPlane(args.Ray, -above->GetTransform().Forward(), above->GetTransform().Position());
    }
    zdControl::OnMouseDown(args);
}

void zdDragHandle::OnMouseMove(zdMouseEventArgs& args) {
    args.Use();
    zdControl* above = Parent();
    if (above && IsSet(args.Buttons, zdMouseButtons::Left)) {
        const float step = above->PixelsToUnits();
        const Vec3 point =
            zdTrack::Snap(zdTrack::PointerOnPlane(args.Ray, zdTrack::CameraBackward(*this), lastPosition), step);
        engine::Transform& place = above->GetTransform();
        place.SetPosition(zdTrack::Snap(place.Position() + (point - lastPosition), step));
        // The next move measures from here; otherwise it would add the distance already covered
        // once more.
        lastPosition = point;
    }
    zdControl::OnMouseMove(args);
}

void zdDragHandle::OnMouseUp(zdMouseEventArgs& args) {
    zdControl::OnMouseUp(args);
    if (zdControl* above = Parent()) above->MakePixelPerfect();
}
