// One icon of the strip of what a challenge asks for. It leaves, animated, when its item is brought in.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class SpriteSheet;
class UiImage;
class UiRect;
}  // namespace engine

class Item;
class zdTweenVector3;

class CollectItem : public engine::Component {
public:
    /// The spacing of the icons, in the canvas's units.
    static constexpr float Width = 90;
    /// More icons than this squeeze together to keep the strip as wide.
    static constexpr int MOST_AT_FULL_WIDTH = 15;

    static void Describe(engine::TypeBuilder<CollectItem>& type);

    /// Shows the item's icon, puts the icon under `parent` and in its middle, and names it after the icon.
    CollectItem& Set(Item& item, engine::Object& parent, bool show);
    /// Its place among `count` icons, centred, gliding there or at once.
    void SetPosition(int count, int index, bool animation);
    void Hide();
    void Destroy();

    Item* GetItem() const;

private:
    engine::Routine MoveTo(engine::Vec2 target);

    engine::Ref<engine::UiRect> rectTransform;
    engine::Ref<engine::UiImage> _image;
    std::shared_ptr<engine::SpriteSheet> _spriteAtlas;
    engine::Ref<zdTweenVector3> _show;
    engine::Ref<zdTweenVector3> _hide;
    engine::Vec2 Velocity{0};
    engine::Ref<Item> _item;
    engine::RoutineId _movement = engine::RoutineId::None;
};
