// How the game fits itself to screens of one shape.
#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Math.h"

class SResolutionAspectRatio {
public:
    static const SResolutionAspectRatio EMPTY;

    static void Describe(engine::TypeBuilder<SResolutionAspectRatio>& type);

    bool Enabled() const { return _enabled; }
    /// Width over height.
    float AspectRatio() const { return _aspectRatio; }
    /// The orthographic size of the 2D camera.
    float LocalResolutionFactor() const { return _localResolutionFactor; }
    engine::Vec2 CursorOffset() const { return _cursorOffset; }
    float CamFov() const { return _camFov; }

    /// Whether it lists that size in pixels.
    bool FindResolution(float width, float height) const;

private:
    bool _enabled = false;
    float _aspectRatio = 0;
    float _localResolutionFactor = 0;
    engine::Vec2 _cursorOffset{0};
    float _camFov = 0;
    std::vector<engine::Vec2> _supportedResolutions;
};
