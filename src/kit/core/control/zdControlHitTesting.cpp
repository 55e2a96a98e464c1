// Where a control lies in the world and on the screen, and where pointers meet it.
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "kit/core/zdGUIManager.h"
#include "kit/core/zdInputManager.h"

using engine::BoxCollider;
using engine::Plane;
using engine::Ray;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float HIT_ZONE_DEPTH = 0.001f;  // world units

// Indexes into the result of GetCorners, which must keep this order.
enum Corner { UPPER_LEFT, UPPER_RIGHT, LOWER_LEFT, LOWER_RIGHT };

/// How far along the line from `start` to `end` a point lies, as a fraction of its length.
float FractionAlong(Vec3 start, Vec3 end, Vec3 point, bool clamp) {
    const Vec3 line = end - start;
    const float squaredLength = glm::dot(line, line);
    if (squaredLength == 0) return 0;
    const float fraction = glm::dot(point - start, line) / squaredLength;
    return clamp ? engine::Clamp01(fraction) : std::abs(fraction);
}

/// Whether a tap that hits `control` is delivered by some input manager.
bool IsServed(const zdControl& control) {
    return zdInputManager::ActiveInstances().Any([&](const auto& input) { return input && input->Serves(&control); });
}

}  // namespace

// Works in the control's own space first, where the pivot is the origin and y points up, hence the
// negative height. The transform then adds position, rotation and scale.
std::array<Vec3, 4> zdControl::GetCorners() const {
    const float pixel = PixelsToUnits();
    const Vec3 upperLeft = zdPivotExtensions::TransformToUpperLeft(pivot, size) * pixel;
    const Vec3 across(size.x * pixel, 0, 0), down(0, -size.y * pixel, 0);

    std::array<Vec3, 4> corners{upperLeft, upperLeft + across, upperLeft + down, upperLeft + across + down};
    TransformPoints(GetTransform().LocalToWorld(), corners, corners.data());
    return corners;
}

Vec3 zdControl::GetCenter() const {
    // The middle of a diagonal stays the middle however the control is rotated, and wherever its
    // pivot lies.
    const auto corners = GetCorners();
    return (corners[UPPER_LEFT] + corners[LOWER_RIGHT]) / 2.0f;
}

engine::Bounds zdControl::GetBounds() const {
    // These bounds include the hot zone's scale, which the corners below know nothing of.
    if (IsInteractive() && _cachedCollider) return _cachedCollider->WorldBounds();

    const auto corners = GetCorners();
    // Starts from a real corner, since a box that started at the world's origin would always
    // include it.
    engine::Bounds bounds{corners[0], corners[0]};
    for (const Vec3& corner : corners) bounds.Include(corner);
    return bounds;
}

// The upright box around the four projected corners, so a rotated control gets a larger one than
// it fills. Without a camera it is empty.
Rect zdControl::GetScreenRect() const {
    const zdGUIManager* manager = GetManager();
    const engine::Camera* camera = manager ? manager->RenderCamera() : nullptr;
    if (!camera) return {};

    Vec2 low(engine::UNLIMITED), high(-engine::UNLIMITED);
    for (const Vec3& corner : GetCorners()) {
        const Vec2 point = camera->WorldToScreen(corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // The camera counts y from the bottom and the result counts it from the top: a highest point
    // of 700 on a view 768 high gives y = 68.
    return {low.x, camera->PixelHeight() - high.y, high.x - low.x, high.y - low.y};
}

std::optional<zdClipPlanes> zdControl::GetClippingPlanes() const {
    return GetEdgePlanes({});
}

// The four planes face inwards, so a point in front of all of them lies inside. A positive inset
// moves its plane towards the middle by that many pixels.
zdClipPlanes zdControl::GetEdgePlanes(const zdMargins& inset) const {
    const auto corners = GetCorners();
    const Vec3 right = GetTransform().Right(), up = GetTransform().Up();
    const auto edge = [&](Corner corner, Vec3 inwards, int pixels) {
        return Plane::Through(corners[corner] + inwards * (pixels * PixelsToUnits()), inwards);
    };
    return {edge(UPPER_LEFT, right, inset.left), edge(UPPER_RIGHT, -right, inset.right),
            edge(LOWER_LEFT, up, inset.bottom), edge(UPPER_LEFT, -up, inset.top)};
}

bool zdControl::IsInsideClipRegion(Vec3 point) const {
    const std::optional<zdClipPlanes> planes = clipChildren ? GetClippingPlanes() : std::nullopt;
    return !planes || std::ranges::all_of(*planes, [point](const Plane& plane) { return plane.IsInFront(point); });
}

Vec3 zdControl::getScaledDirection(Vec3 direction) const {
    const zdGUIManager* manager = GetManager();
    return GetTransform().DirectionToWorld(direction) * (manager ? manager->GetTransform().LocalScale() : Vec3(1));
}

// A positive y moves downwards, as in the control's pixel coordinates.
Vec3 zdControl::transformOffset(Vec3 offset) const {
    return (offset.x * getScaledDirection(engine::RIGHT) + offset.y * getScaledDirection(-engine::UP)) *
           PixelsToUnits();
}

// Meets the control's whole plane, not just its rectangle. Only the clip region narrows it, and
// only while clipChildren is set.
std::optional<Vec3> zdControl::FindHitPoint(const Ray& ray) const {
    const auto distance = Plane::Through(GetTransform().Position(), -GetTransform().Forward()).Intersect(ray);
    if (!distance || !IsInsideClipRegion(ray.At(*distance))) return std::nullopt;
    return ray.At(*distance);
}

// Gives pixels from the upper-left corner: on a control of 200 by 100, a point halfway across and
// a quarter down is (100, 25). A miss sets both coordinates to ZD_NOWHERE, which the overload with
// a bool result tests for.
Vec2 zdControl::ToHitPosition(const Ray& ray, bool clamp) const {
    const std::optional<Vec3> point = FindHitPoint(ray);
    if (!point) return Vec2(ZD_NOWHERE);
    const auto corners = GetCorners();
    return size * Vec2(FractionAlong(corners[UPPER_LEFT], corners[UPPER_RIGHT], *point, clamp),
                       FractionAlong(corners[UPPER_LEFT], corners[LOWER_LEFT], *point, clamp));
}

bool zdControl::HitTest(const Ray& ray) const {
    return FindHitPoint(ray).has_value();
}

Vec2 zdControl::GetHitPosition(const Ray& ray) const {
    return ToHitPosition(ray, false);
}

bool zdControl::GetHitPosition(const Ray& ray, Vec2& position) const {
    position = ToHitPosition(ray, true);
    return position.x != ZD_NOWHERE;
}

Vec2 zdControl::GetHitPosition(const zdMouseEventArgs& args) const {
    return ToHitPosition(args.Ray, true);
}

void zdControl::SetHotZoneScale(Vec2 value) {
    hotZoneScale = glm::max(value, Vec2(0));
    Invalidate();
}

BoxCollider* zdControl::CachedCollider() const {
    return _cachedCollider.Get();
}

// Takes the remembered collider, then a box already on the object, and adds one only if there is
// no collider at all. Another kind of collider gives null and is logged at each call, since
// nothing is remembered; callers must expect null.
BoxCollider* zdControl::FindOrAddCollider() {
    if (_cachedCollider) return _cachedCollider.Get();

    _cachedCollider = GetObject().Find<BoxCollider>();
    if (_cachedCollider) return _cachedCollider.Get();
    if (const engine::Collider* other = GetObject().Find<engine::Collider>()) {
        engine::Log::Error("Invalid collider type on control: {}", other->GetType().name);
        return nullptr;
    }
    _cachedCollider = &GetObject().Add<BoxCollider>();
    return _cachedCollider.Get();
}

void zdControl::updateCollider() {
    BoxCollider* collider = FindOrAddCollider();
    if (!collider) return;

    collider->SetSwitchedOn(IsInteractive() && IsSwitchedOn() && IsVisible());
    // A control that is not interactive keeps its collider switched off, with the size it last
    // had.
    if (!IsInteractive()) return;
    const Vec2 worldSize = size * PixelsToUnits();
    collider->SetIsTrigger(false);
    // The scale widens only what pointers hit; the control's size and its corners stay the same.
    collider->SetSize({worldSize * hotZoneScale, HIT_ZONE_DEPTH});
    collider->SetCenter(zdPivotExtensions::TransformToCenter(pivot, worldSize));
}

// Gives nothing unless the control was among those its manager rendered and some of it is on the
// screen. The area itself is not cut to the screen; GetTapArea does that.
std::optional<Rect> zdControl::GetShownArea() const {
    const zdGUIManager* manager = GetManager();
    if (!IsLive() || !manager || !manager->IsLive() || !manager->RenderCamera()) return std::nullopt;
    if (!manager->ControlsRendered().Any([this](const auto& drawn) { return drawn == this; })) return std::nullopt;

    const Vec2 view = engine::Screen::Size();
    Rect area = GetScreenRect();
    // Turns y back to count from the bottom: y = 68 and height 100 on a screen 768 high give 600.
    area.y = view.y - area.Max().y;
    if (zdRectExtensions::IsEmpty(zdRectExtensions::Intersection(area, {0, 0, view.x, view.y}))) return std::nullopt;
    return area;
}

std::optional<Rect> zdControl::GetTapArea() {
    const std::optional<Rect> shown = IsInteractive() ? GetShownArea() : std::nullopt;
    if (!shown || !IsServed(*this)) return std::nullopt;

    const Vec2 view = engine::Screen::Size();
    // Cut first, so that the centre tested below is on the screen. A control from x = -100 to 100
    // is tested at 50, not at 0. If something outside this control's tree is hit there, there is
    // no tap area, even if other parts of the control are free.
    const Rect area = zdRectExtensions::Intersection(*shown, {0, 0, view.x, view.y});
    // A tap on a descendant bubbles up to this control.
    return Contains(zdGUIManager::HitTestAll(area.Center())) ? std::optional(area) : std::nullopt;
}
