// A manager's design screen, how its controls follow a change of resolution, and how it sets up its camera.
#include <algorithm>
#include <ranges>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "kit/core/zdGUIManager.h"

using engine::Camera;
using engine::Plane;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float DESIGN_FIELD_OF_VIEW = 60;  // degrees
constexpr float SMALLEST_SCALE = 0.001f;

Vec2 PixelSizeOf(const Camera& camera) {
    return Vec2(camera.PixelWidth(), camera.PixelHeight());
}

// Takes the x scale for all three axes, and writes only when x is tiny or another axis differs
// from it. A scale of (2, 1, 1) becomes (2, 2, 2), and (0, 1, 1) becomes 0.001 on each axis.
void MakeScaleUniform(engine::Transform& transform) {
    const Vec3 scale = transform.LocalScale();
    if (scale.x < ZD_SMALLEST || !engine::Near(scale.x, scale.y) || !engine::Near(scale.x, scale.z)) {
        transform.SetLocalScale(Vec3(std::max(scale.x, SMALLEST_SCALE)));
    }
}

}  // namespace

// Outside legacy mode a design height of 1080 at a scale of 2 gives 540. A scale of 0.5 would give
// 2160, which the minimum brings back to 1080.
Vec2 zdGUIManager::GetDesignSize() const {
    const Vec2 design(FixedWidth(), fixedHeight);
    return uiScaleLegacy ? design : glm::min(design / uiScale, design);
}

Vec2 zdGUIManager::GetScreenSize() const {
    if (!renderCamera) return GetDesignSize();
    const Vec2 design(FixedWidth(), fixedHeight);
    const Vec2 unscaled = pixelPerfectMode ? PixelSizeOf(*renderCamera) : design;
    // Legacy mode multiplies by the scale where the other divides. At a scale of 1, a
    // pixel-perfect camera 720 pixels high gives 720 for a design height of 1080, but one of 1440
    // is held to 1080.
    return glm::min(uiScaleLegacy ? unscaled * uiScale : unscaled / uiScale, design);
}

Vec2 zdGUIManager::ScreenToGui(Vec2 position) const {
    const Camera* camera = Camera::Main() ? Camera::Main() : RenderCamera();
    if (!camera) return Vec2(0);
    const Vec2 size = GetScreenSize();
    // With a GUI of 1920 by 1080 on a camera of 960 by 540, (240, 135) scales to (480, 270), and
    // flipping y makes it (480, 810).
    const Vec2 scaled = size * position / PixelSizeOf(*camera);
    return {scaled.x, size.y - scaled.y};
}

Vec2 zdGUIManager::WorldPointToGUI(Vec3 worldPoint) const {
    // Must pick the camera as ScreenToGui does, because that divides these pixels by the size of
    // its own choice.
    const Camera* camera = Camera::Main() ? Camera::Main() : RenderCamera();
    return camera ? ScreenToGui(camera->WorldToScreen(worldPoint)) : Vec2(0);
}

std::array<Vec3, 4> zdGUIManager::GetCorners() const {
    const Vec2 half = GetScreenSize() * PixelsToUnits() / 2.0f;
    // Clockwise from the upper left; GetClippingPlanes and updateRenderCamera rely on this order.
    std::array<Vec3, 4> corners{Vec3(-half.x, half.y, 0), Vec3(half, 0), Vec3(half.x, -half.y, 0), Vec3(-half, 0)};
    TransformPoints(GetTransform().LocalToWorld(), corners, corners.data());
    return corners;
}

zdClipPlanes zdGUIManager::GetClippingPlanes() const {
    const auto [topLeft, topRight, bottomRight, bottomLeft] = GetCorners();
    const Vec3 right = GetTransform().Right(), up = GetTransform().Up();
    // Left, right, bottom and top, each with its normal pointing into the screen.
    return {Plane::Through(topLeft, right), Plane::Through(topRight, -right), Plane::Through(bottomRight, up),
            Plane::Through(topLeft, -up)};
}

void zdGUIManager::onResolutionChanged() {
    if (renderCamera) onResolutionChanged(fixedHeight, renderCamera->PixelHeight());
}

void zdGUIManager::onResolutionChanged(int oldHeight, int currentHeight) {
    if (!renderCamera) return;
    const Vec2 shape(renderCamera->Aspect(), 1);
    onResolutionChanged(shape * static_cast<float>(oldHeight), shape * static_cast<float>(currentHeight));
}

void zdGUIManager::onResolutionChanged(Vec2 oldSize, Vec2 currentSize) {
    if (shutdownInProcess || !renderCamera) return;
    cachedScreenSize = currentSize;
    const Vec2 shape(renderCamera->Aspect(), 1);

    const zdPooled<zdControlList> all = GetAllControls();
    std::ranges::stable_sort(*all, {}, [](const Ref<zdControl>& control) { return control->RenderOrder(); });
    const auto snapIfTopLevel = [this](zdControl& control) {
        if (pixelPerfectMode && !control.Parent()) control.MakePixelPerfect();
    };

    // Every control hears of the new size before any layout runs, so that no layout mixes old and
    // new sizes. Layout can move controls, hence the second snap.
    for (int index = all->Count() - 1; index >= 0; --index) {
        const Ref<zdControl>& control = (*all)[index];
        snapIfTopLevel(*control);
        control->OnResolutionChanged(shape * oldSize.y, shape * currentSize.y);
    }
    for (const Ref<zdControl>& control : *all) control->PerformLayout();
    for (const Ref<zdControl>& control : *all) snapIfTopLevel(*control);

    Invalidate();
    updateRenderSettings();
}

void zdGUIManager::updateRenderSettings() {
    Camera* camera = RenderCamera();
    if (!camera) return;

    if (!overrideCamera) updateRenderCamera(*camera);
    if (GetTransform().HasChanged()) MakeScaleUniform(GetTransform());
    // Cleared last, because the correction above writes to the transform too.
    GetTransform().SetHasChanged(false);

    if (!overrideCamera && pixelPerfectMode) {
        // A camera 540 pixels high on a design of 1080 gives 0.5, and so a field of view of 30
        // degrees.
        const float ratio = static_cast<float>(camera->PixelHeight()) / fixedHeight;
        camera->SetOrthographicSize(ratio);
        camera->SetFieldOfView(ratio * DESIGN_FIELD_OF_VIEW);
    }
    if (cachedScreenSize == Vec2(0)) cachedScreenSize = Vec2(FixedWidth(), fixedHeight);
}

void zdGUIManager::updateRenderCamera(Camera& camera) {
    camera.SetClearMode(engine::ClearMode::Color);
    camera.SetBackground(engine::BLACK);

    Vec3 position(-uiOffset * PixelsToUnits(), 0);
    if (camera.IsOrthographic()) {
        // Here the camera lies in the plane of the GUI, so the clip range must reach to both sides
        // of it.
        camera.SetNearClip(std::min(camera.NearClip(), -1.0f));
        camera.SetFarClip(std::max(camera.FarClip(), 1.0f));
    } else {
        const auto corners = GetCorners();
        // Outside legacy mode GetScreenSize has divided by uiScale, which is multiplied back in
        // here. The distance is where the field of view just spans the height: a height of 2 at 60
        // degrees gives 2 / (2 * tan 30°), about 1.73.
        const float height = glm::distance(corners[3], corners[0]) * (uiScaleLegacy ? 1 : uiScale);
        const float distance = height / (2 * std::tan(glm::radians(camera.FieldOfView() / 2)));
        camera.SetFarClip(std::max(2 * distance, camera.FarClip()));
        position -= GetTransform().Forward() * distance / uiScale;
    }

    // On an odd screen the centre falls inside a pixel, which would blur everything by half of one.
    const float halfPixel = 1.0f / fixedHeight;
    // With a fixedHeight of 1000, a screen of 1281 by 720 shifts the camera by 0.001 along x and
    // not at all along y.
    position += Vec3(engine::Screen::Width() % 2, engine::Screen::Height() % 2, 0) * halfPixel;

    engine::Transform& transform = camera.GetTransform();
    if (transform.LocalPosition() != position) transform.SetLocalPosition(position);
    transform.SetHasChanged(false);
}
