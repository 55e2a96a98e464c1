// Makes a kit sprite as tall as its width allows on this screen's shape, once, when it is made.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

class zdSprite;

class AlertResize : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AlertResize>& type);

    void OnCreated() override;

private:
    engine::Ref<zdSprite> Sprite;
    engine::Ref<engine::Camera> UICamera;
};
