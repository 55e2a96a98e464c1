// Marks the full-screen image that darkens or tints a scene. GUIHelper blends its colour.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class UiImage;
}

class Obscurer : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Obscurer>& type);

    engine::Ref<engine::UiImage> Image() const { return _image; }

private:
    engine::Ref<engine::UiImage> _image;
};
