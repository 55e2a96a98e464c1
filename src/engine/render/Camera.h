// Looks along its object's forward axis and draws what it sees there, on its layers, over the whole screen.
// Screen points are pixels from the lower left; viewport points run from 0 to 1. The z of either is the distance in
// front of the camera, in world units.
#pragma once

#include <span>

#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/scene/Layer.h"

namespace engine {

class Camera : public View {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The live camera whose object is tagged "MainCamera"; may be none.
    static Camera* Main();
    /// Those that have been enabled, in that order. Enabling or disabling one changes the list.
    static std::span<Camera* const> All();

    bool IsOrthographic() const { return _orthographic; }
    void SetIsOrthographic(bool on) { _orthographic = on; }
    /// Half the height that an orthographic camera sees, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// From the bottom edge to the top, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    /// May be negative for an orthographic camera.
    float NearClip() const { return _nearClip; }
    void SetNearClip(float distance) { _nearClip = distance; }
    float FarClip() const { return _farClip; }
    void SetFarClip(float distance) { _farClip = distance; }

    ClearMode GetClearMode() const { return _clear; }
    void SetClearMode(ClearMode mode) { _clear = mode; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }
    /// The layers that it draws.
    LayerMask Layers() const { return _layers; }
    void SetLayers(LayerMask layers) { _layers = layers; }

    /// After this camera has drawn, the screen goes through the Gamma shader with "_Gamma" = 1 / gamma.
    /// At 1, and at anything that is not positive, the pass is skipped.
    float Gamma() const { return _gamma; }
    void SetGamma(float gamma) { _gamma = gamma; }

    /// Never 0.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Starts on the near plane.
    Ray RayThrough(Vec2 screenPoint) const;
    /// Ignores the object's scale.
    Mat4 ViewProjection() const;

    void Compose(DrawList& list) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Vec2 HalfExtentAt(float distance) const;

    bool _orthographic = false;
    float _orthographicSize = 1;
    float _fieldOfView = 60;
    float _nearClip = 0.3f;
    float _farClip = 1000;
    ClearMode _clear = ClearMode::Color;
    Color _background = BLACK;
    LayerMask _layers = LayerMask::All();
    float _gamma = 1;
};

}  // namespace engine
