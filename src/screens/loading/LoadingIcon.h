// The sign that something is being loaded: a picture and a word, which a scene can show and hide together.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class UiImage;
}

class Wrapped;

class LoadingIcon : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LoadingIcon>& type);

    void SetVisible(bool visible);

private:
    engine::Ref<engine::UiImage> _image;
    engine::Ref<Wrapped> _text;
};
