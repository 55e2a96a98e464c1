// A control's size and position.
#include "engine/core/Log.h"
#include "kit/core/render/zdRenderGroup.h"
#include "kit/core/zdGUIManager.h"

using engine::Vec2;
using engine::Vec3;
using zdPivotExtensions::TransformToUpperLeft;
using zdVectorExtensions::RoundToInt;
using enum zdAnchorStyle;

namespace {

constexpr float PIXEL_SIZE_WITHOUT_MANAGER = 0.0026f;  // world units
constexpr zdAnchorStyle CENTRED = CenterHorizontal | CenterVertical;
constexpr int LEFT_EDGE = 0, TOP_EDGE = 3;

// Relative positions count y downwards from the top, while local positions count it upwards.
Vec3 FlipY(Vec3 vector) {
    return {vector.x, -vector.y, vector.z};
}

// Negative limits become 0, which SetSize reads as no limit when it stands in maxSize.
Vec2 ToSizeLimit(Vec2 value) {
    return glm::max(RoundToInt(value), Vec2(0));
}

/// Unlike GetManager this also serves a control that has never been active, so that it can be placed before it shows.
const zdGUIManager* FindScreenOf(const zdControl& control) {
    const zdGUIManager* manager = control.GetManager();
    return manager ? manager : control.GetObject().FindAbove<zdGUIManager>();
}

const zdGUIManager* RequireScreenOf(const zdControl& control) {
    const zdGUIManager* manager = FindScreenOf(control);
    if (!manager) engine::Log::Error("Cannot get position: View not found");
    return manager;
}

}  // namespace

float zdControl::PixelsToUnits() const {
    // The size is kept until OnResolutionChanged sets it to 0. The fallback below is not stored,
    // so a manager found later still counts.
    if (cachedPixelSize > ZD_SMALLEST) return cachedPixelSize;
    const zdGUIManager* manager = FindScreenOf(*this);
    if (!manager) return PIXEL_SIZE_WITHOUT_MANAGER;
    return cachedPixelSize = manager->PixelsToUnits();
}

void zdControl::SetSize(Vec2 value) {
    // The minimum is applied first, so the maximum wins where they clash: a minimum of 50 with a
    // maximum of 40 gives 40.
    value = glm::max(value, CalculateMinimumSize());
    if (maxSize.x > 0) value.x = std::min(value.x, maxSize.x);
    if (maxSize.y > 0) value.y = std::min(value.y, maxSize.y);

    const Vec2 change = value - size;
    // This is a squared length. Growing by 1 in width alone gives 1 and is dropped, while growing
    // by 1 both ways gives 2 and is taken.
    if (glm::dot(change, change) <= 1) return;
    size = value;
    OnSizeChanged();
}

void zdControl::OnSizeChanged() {
    updateCollider();
    Invalidate();
    // The control's own layout is reset against the new size before its children are laid out
    // inside it.
    ResetLayout();
    if (IsAnyFlagSet(Anchor(), CENTRED)) PerformLayout();
    raiseSizeChangedEvent();
    ForEachChild([](zdControl& child) { child.PerformLayout(); });
}

void zdControl::SetMinimumSize(Vec2 value) {
    Change(minSize, ToSizeLimit(value));
}

void zdControl::SetMaximumSize(Vec2 value) {
    Change(maxSize, ToSizeLimit(value));
}

void zdControl::SetPivot(zdPivotPoint value) {
    if (value == pivot) return;
    const Vec3 corner = Position();
    pivot = value;
    // The transform has not moved yet, so this is how far the computed corner jumped. For a 100 x
    // 40 control going from top left to centre it is (-50, 20).
    const Vec3 shift = Position() - corner;

    // While layout is suspended, the ResetLayout calls caused by these moves return early, so
    // layouts are not reset halfway through.
    SuspendLayout();
    // This moves the transform by the opposite of shift to keep the corner in place. The children
    // hang from that transform, so each gets shift added to stay where it was.
    SetPosition(corner);
    ForEachChild([shift](zdControl& child) { child.SetPosition(child.Position() + shift); });
    ResumeLayout();
    OnPivotChanged();
}

void zdControl::OnPivotChanged() {
    Invalidate();
    if (IsAnyFlagSet(Anchor(), CENTRED)) {
        ResetLayout();
        PerformLayout();
    }
    PivotChanged.Raise(*this, pivot);
}

Vec3 zdControl::Position() const {
    // The result is the upper left corner in pixels, in the space of the object above. The
    // transform itself sits at the pivot.
    return GetTransform().LocalPosition() / PixelsToUnits() + TransformToUpperLeft(pivot, size);
}

void zdControl::SetPosition(Vec3 value) {
    MoveTo((value - TransformToUpperLeft(pivot, size)) * PixelsToUnits());
}

void zdControl::MoveTo(Vec3 localPosition) {
    if (localPosition == GetTransform().LocalPosition()) return;
    GetTransform().SetLocalPosition(localPosition);
    // Storing the position here keeps FollowTransform from taking this move for one made from
    // outside and raising the event again.
    cachedPosition = localPosition;
    OnPositionChanged();
}

void zdControl::OnPositionChanged() {
    updateVersion();
    // Unlike Invalidate, this path does not set isControlInvalidated. A move needs no new render
    // data, because Render reads the matrix on each call.
    if (zdGUIManager* manager = GetManager()) manager->InvalidatePlacement(*this);
    zdRenderGroup::InvalidateGroupForControl(*this);
    cachedPosition = GetTransform().LocalPosition();
    ResetLayout();
    PositionChanged.Raise(*this, Vec2(Position()));
}

Vec3 zdControl::RelativePosition() const {
    if (!GetObject().Parent()) return Vec3(0);
    // Both corners are taken in the parent's space. With a parent corner at (-100, 50) and a child
    // corner at (-90, 30) the difference is (10, -20), returned as (10, 20).
    if (parent) return FlipY(Position() - TransformToUpperLeft(parent->pivot, parent->size));

    const zdGUIManager* manager = RequireScreenOf(*this);
    if (!manager) return Vec3(0);
    const float pixel = PixelsToUnits();
    const Vec3 corner = GetTransform().Position() + TransformToUpperLeft(pivot, size) * pixel;
    const zdClipPlanes edges = manager->GetClippingPlanes();
    // Without a parent control, the position is the corner's distance from the manager's left and
    // top planes, turned from world units into whole pixels.
    return RoundToInt(Vec3(edges[LEFT_EDGE].SignedDistance(corner), edges[TOP_EDGE].SignedDistance(corner), 0) / pixel);
}

void zdControl::SetRelativePosition(Vec3 value) {
    const engine::Object* above = GetObject().Parent();
    if (!above) {
        engine::Log::Error("Cannot set relative position without a parent Transform.");
        return;
    }
    if (parent) {
        if (value != RelativePosition()) SetPosition(FlipY(value) + TransformToUpperLeft(parent->pivot, parent->size));
        return;
    }

    const zdGUIManager* manager = RequireScreenOf(*this);
    if (!manager || value == RelativePosition()) return;
    const Vec3 offset = manager->GetTransform().DirectionToWorld(FlipY(value)) - TransformToUpperLeft(pivot, size);
    // MoveTo expects a position local to the object above, so the world point, counted from the
    // manager's first corner, is converted first.
    MoveTo(above->GetTransform().PointToLocal(manager->GetCorners()[0] + offset * PixelsToUnits()));
}

Vec3 zdControl::GetAbsolutePosition() const {
    return parent ? parent->GetAbsolutePosition() + RelativePosition() : RelativePosition();
}

void zdControl::MakePixelPerfect(bool recursive) {
    engine::Transform& transform = GetTransform();
    // The size and cachedPosition are written directly, so this method raises neither a size nor a
    // position event.
    size = RoundToInt(size);
    transform.SetPosition(zdVectorExtensions::Quantize(transform.Position(), PixelsToUnits()));
    cachedPosition = transform.LocalPosition();
    if (recursive) ForEachChild([](zdControl& child) { child.MakePixelPerfect(); });
    Invalidate();
}

void zdControl::OnResolutionChanged(Vec2 previousResolution, Vec2 currentResolution) {
    updateControlHierarchy();
    // This must be cleared before the layout and collider work below, which would otherwise use
    // the old pixel size.
    cachedPixelSize = 0;
    // The offset in pixels is kept while the units change. Going from a height of 1000 to 500, a
    // local 0.1 is 50 pixels and becomes 0.2.
    cachedPosition = GetTransform().LocalPosition() / (2 / previousResolution.y) * (2 / currentResolution.y);
    GetTransform().SetLocalPosition(cachedPosition);

    if (IsAnyFlagSet(Anchor(), CENTRED | Proportional)) PerformLayout();
    updateCollider();
    Signal("OnResolutionChanged", previousResolution, currentResolution);
    Invalidate();
}
