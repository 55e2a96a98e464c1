// The layer that turns the screen white and then black at the end of a run. With flashes switched off in the options
// it shows a dim picture in place of the plain white, so that the blast darkens the screen and never lights it up.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteSheet;
class UiImage;
}  // namespace engine

class CalmEnding : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CalmEnding>& type);

    void OnCreated() override;

private:
    engine::Ref<engine::UiImage> _image;
    std::shared_ptr<engine::SpriteSheet> _atlas;
    std::string _sprite;
};
