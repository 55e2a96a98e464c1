// Small components that adapt a screen, or one of its controls, to the device that the game runs on.
// The game itself is neither an editor nor a web page, so the settings for those have no effect.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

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

/// Scenes may carry it; the resolution is left to the device.
class SetMobileResolution : public engine::Component {};
