#include "kit/controls/zdTrack.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace zdTrack {

engine::Vec3 PointOf(const zdControl& control, engine::Vec2 pixels) {
    const engine::Vec3 upperLeft = zdPivotExtensions::TransformToUpperLeft(control.Pivot(), control.Size());
    const engine::Vec3 local = (upperLeft + engine::Vec3(pixels.x, -pixels.y, 0)) * control.PixelsToUnits();
    return control.GetTransform().PointToWorld(local);
}

std::optional<float> FractionAt(const zdControl& control, engine::Vec3 start, engine::Vec3 end, const engine::Ray& ray,
                                engine::Vec3 grab) {
    const engine::Vec3 axis = end - start;
    const float length = glm::length(axis);
    if (length <= 0) return std::nullopt;
    const engine::Plane plane = engine::Plane::Through(start, -control.GetTransform().Forward());
    const std::optional<float> distance = plane.Intersect(ray);
    if (!distance) return std::nullopt;
    const engine::Vec3 hit = ray.origin + ray.direction * *distance + grab;
    return std::clamp(glm::dot(hit - start, axis / length) / length, 0.0f, 1.0f);
}

engine::Vec3 PointerOnPlane(const engine::Ray& ray, engine::Vec3 normal, engine::Vec3 point) {
    const std::optional<float> distance = engine::Plane::Through(point, normal).Intersect(ray);
    return ray.At(distance.value_or(0));
}

engine::Vec3 CameraBackward(const zdControl& control) {
    const engine::Camera* camera = control.GetCamera();
    return camera ? -camera->GetTransform().Forward() : -control.GetTransform().Forward();
}

engine::Vec3 Snap(engine::Vec3 point, float step) {
    return step > 0 ? zdVectorExtensions::Quantize(point, step) : point;
}

}  // namespace zdTrack
