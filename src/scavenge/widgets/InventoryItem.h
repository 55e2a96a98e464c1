// One slot of the carried inventory's strip. The scene's bindings write the slot's picture and opacity into it from
// the player's inventory, and its swap animation plays when the slot changes.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteSheet;
class UiImage;
}  // namespace engine

class zdDataObjectProxy;
class zdTweenEventBinding;

class InventoryItem : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<InventoryItem>& type);

    /// The name of the sprite shown. A name that the atlas lacks leaves the old picture.
    std::string ImageName() const;
    void SetImageName(const std::string& name);
    float Opacity() const;
    void SetOpacity(float opacity);

    void OnCreated() override;

    engine::Ref<zdTweenEventBinding> _swapEventsBinding;
    engine::Ref<zdDataObjectProxy> _dataObjectProxy;

private:
    engine::Ref<engine::UiImage> _image;
    std::shared_ptr<engine::SpriteSheet> _spriteAtlas;
};
