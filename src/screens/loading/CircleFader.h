// The iris: a full-screen image that covers all but a circle. GUIHelper opens and closes it.
// The standard interface takes no input unless it is fully open.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Material;
class Shader;
class UiDispatcher;
class UiImage;
}  // namespace engine

class CircleFader : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CircleFader>& type);

    /// Whether a transition is running, or waiting out its delay.
    static bool IsActive();
    static void SetIsActive(bool active);

    void OnCreated() override;
    void OnFirstActivation() override;

    /// From 0, closed, to 1.
    float Radius() const { return _currentRadius; }
    void SetRadius(float radius);
    bool IsFadeOut() const { return _currentRadius <= 0; }

    void SetCircleFaderActive(bool active);

private:
    void Prepare();

    std::shared_ptr<engine::Shader> circleFaderMaterialShader;
    std::string _radiusPropertyName = "_Radius";
    engine::Ref<engine::UiImage> _image;
    engine::Ref<engine::UiDispatcher> _eventSystem;
    std::shared_ptr<engine::Material> circleFaderMaterial;
    float _currentRadius = 0;
};
