// Small components that adapt a screen, or one of its controls, to the device that the game runs on.
// The game itself is neither an editor nor a web page, so the settings for those have no effect.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

class zdGUIManager;
class zdLabel;

/// Lets another camera, by default the main one, draw the screen of the manager on this object.
class zdReplaceGUICamera : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<zdReplaceGUICamera>& type);

    void OnEnabled() override;

    engine::Ref<engine::Camera> mainCamera;
};

/// Sets the pixel-perfect mode of the manager on this object.
class RuntimePixelPerfect : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RuntimePixelPerfect>& type);

    void OnCreated() override;

    bool PixelPerfectInEditor = false;
    bool PixelPerfectAtRuntime = true;
};

/// Hides the control on this object. Every build counts as a mobile one.
class PlatformVisibility : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PlatformVisibility>& type);

    void OnFirstActivation() override;

    bool HideOnWeb = false;
    bool HideOnMobile = false;
    bool HideInEditor = false;
};

/// Writes the screen's size, draw calls, triangles, memory and frame rate into the label on this object.
class DebugRenderInfo : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DebugRenderInfo>& type);

    void OnFirstActivation() override;
    void OnFrame() override;

    float interval = 0.5f;  // seconds between updates

private:
    engine::Ref<zdLabel> info;
    engine::Ref<zdGUIManager> view;
    float lastUpdate = 0;
    int frameCount = 0;
};

/// Writes the frame rate into the label on this object, coloured red below 10, yellow below 30 and green above.
class zdFPSCounter : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<zdFPSCounter>& type);

    void OnFirstActivation() override;
    void OnFrame() override;

    float updateInterval = 0.5f;  // seconds

private:
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    engine::Ref<zdLabel> label;
};

/// Scenes may carry it; the resolution is left to the device.
class SetMobileResolution : public engine::Component {};
