/*
 * Turns a camera's place, rotation and lens settings into projections, and fills a draw list with
 * what it sees. HalfExtentAt is the shared basis of the conversions between world, viewport and
 * screen and of the rays through a pixel. Compose begins the list with the view's settings, tests
 * the registered drawables by layer, bounds and frustum, and sorts what they submit. Enabling and
 * disabling keep a shared list of cameras, which Main searches before it walks the scene.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/ContentReader.h"
#include "engine/platform/Screen.h"
#include "engine/render/Drawable.h"
#include "engine/render/Frustum.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr std::string_view MAIN_TAG = "MainCamera";

struct Cameras {
    std::vector<Camera*> enabled;
};

// Goes depth first, an object before its children. An inactive object hides its whole subtree from
// the search.
Camera* FindMainBelow(const std::vector<Object*>& objects) {
    for (const Object* object : objects) {
        if (!object->IsActive()) continue;
        Camera* camera = object->Tag() == MAIN_TAG ? object->Find<Camera>() : nullptr;
        if (camera && camera->IsLive()) return camera;
        if (Camera* below = FindMainBelow(object->Children())) return below;
    }
    return nullptr;
}

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Base<View>()
        .Field("orthographic", &Camera::_orthographic)
        .Field("orthographicSize", &Camera::_orthographicSize)
        .Field("fieldOfView", &Camera::_fieldOfView)
        .Field("nearClip", &Camera::_nearClip)
        .Field("farClip", &Camera::_farClip)
        .Field("clear", &Camera::_clear)
        .Field("background", &Camera::_background)
        .Field("layers", &Camera::_layers)
        .Field("gamma", &Camera::_gamma)
        .Method("WorldToScreen", &Camera::WorldToScreen);
}

Camera* Camera::Main() {
    for (Camera* camera : All()) {
        if (camera->GetObject().Tag() == MAIN_TAG) return camera;
    }
    // While a scene is loading, the camera may not have had its turn yet.
    return FindMainBelow(Scene::TopLevel());
}

std::span<Camera* const> Camera::All() {
    return Service<Cameras>().enabled;
}

int Camera::PixelWidth() const {
    return Screen::Width();
}

int Camera::PixelHeight() const {
    return Screen::Height();
}

float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / PixelHeight();
}

// Half the width and height in view at a distance. With a field of view of 60 degrees, distance 10
// gives a height of 10 * tan(30 degrees), about 5.77; an orthographic view ignores the distance.
Vec2 Camera::HalfExtentAt(float distance) const {
    const float height = _orthographic ? _orthographicSize : distance * std::tan(glm::radians(_fieldOfView) / 2);
    return {height * Aspect(), height};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = GetTransform().DirectionToLocal(point - GetTransform().Position());
    const Vec2 halfExtent = HalfExtentAt(local.z);
    // In perspective the view narrows to a point at distance 0, and the line below would divide by
    // zero.
    if (halfExtent.y == 0) return {0, 0, local.z};
    return {Vec2(local) / halfExtent * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 fromMiddle = (Vec2(point) / Screen::Size() * 2.0f - 1.0f) * HalfExtentAt(point.z);
    return GetTransform().Position() + GetTransform().DirectionToWorld({fromMiddle, point.z});
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
    const Vec3 origin = ScreenToWorld({screenPoint, _nearClip});
    if (_orthographic) return {origin, GetTransform().Forward()};
    // Taken at distance 1 to match the z of 1 in the direction, so that rays spread as the view
    // does.
    const Vec2 slope = (screenPoint / Screen::Size() * 2.0f - 1.0f) * HalfExtentAt(1);
    return {origin, Normalized(GetTransform().DirectionToWorld({slope, 1}))};
}

Mat4 Camera::ViewProjection() const {
    const Transform& transform = GetTransform();
    // The conjugate of a unit quaternion is its inverse: a point is first moved by minus the
    // position, then turned back.
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())), -transform.Position());
    const Vec2 half = HalfExtentAt(_nearClip);
    if (_orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _nearClip, _farClip) * view;
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), _nearClip, _farClip) * view;
}

void Camera::Compose(DrawList& list) {
    const Transform& transform = GetTransform();
    // Must come before any Submit: it empties the list, and the distances of added draws are
    // measured from these settings.
    list.Begin({ViewProjection(), transform.Position(), transform.Forward(), _clear, _background, _gamma});

    const Frustum frustum(list.Settings().viewProjection);
    for (Drawable* drawable : Service<Renderer>().Drawables()) {
        if (!_layers.Contains(drawable->GetObject().GetLayer())) continue;
        const std::optional<Bounds> bounds = drawable->WorldBounds();
        if (!bounds || !frustum.Touches(*bounds)) continue;
        drawable->MarkSeen();
        drawable->Submit(list, frustum);
    }
    list.Sort();
}

void Camera::OnEnabled() {
    View::OnEnabled();
    Service<Cameras>().enabled.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(Service<Cameras>().enabled, this);
    View::OnDisabled();
}

}  // namespace engine
