// Fits each scene to the screen: picks the authored profile whose shape is nearest, and sizes the 2D camera from it.
#pragma once

#include <vector>

#include "data/screen/SResolutionAspectRatio.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

class ResolutionHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ResolutionHandler>& type);

    /// Whether two ratios of width to height count as one shape.
    static bool Approximately(float a, float b);
    static bool Is54(float ratio) { return Approximately(ratio, 1.25f); }
    static bool Is43(float ratio) { return Approximately(ratio, 1.33f); }
    static bool Is32(float ratio) { return Approximately(ratio, 1.5f); }
    static bool Is1610(float ratio) { return Approximately(ratio, 1.6f); }
    static bool Is169(float ratio) { return Approximately(ratio, 1.77f); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void UpdateCamera();
    void HandleResolution();

    const SResolutionAspectRatio& SelectedAspectRatio() const { return _selectedAspectRatio; }
    /// The selected shape's ratio over the native one.
    float ResizeRatio() const { return _selectedAspectRatio.AspectRatio() / _nativeAspectRatio; }
    engine::Vec2 AdjustedMousePosition() const;

    /// Whether an enabled profile lists that size.
    bool FindResolution(int width, int height) const;
    /// The enabled profile of the nearest shape, the earlier of two. False, and EMPTY, when none is enabled.
    bool FindResolution(int width, int height, SResolutionAspectRatio& profile) const;
    /// The display's sizes that some profile lists.
    const std::vector<engine::Vec2>& Resolutions() const { return _availableResolutions; }
    void LoadResolutions();

private:
    void OnSceneLoaded();

    float _nativeWidth = 1920;
    float _nativeHeight = 1080;
    float _nativeAspectRatio = 1;
    std::vector<SResolutionAspectRatio> _aspectRatios;
    std::vector<engine::Vec2> _availableResolutions;
    SResolutionAspectRatio _selectedAspectRatio;
    engine::Vec2 _adjustedMousePositionFactor{0};
    engine::Ref<engine::Camera> _2dCamera;
    engine::Ref<engine::Camera> _3dCamera;
};
