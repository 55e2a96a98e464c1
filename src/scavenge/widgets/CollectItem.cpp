/*
 * Dresses one icon for its item and works out its place in a centred row. A move either sets the
 * position outright or starts a routine that eases towards it frame by frame, and `_movement`
 * holds that routine so that the next move can end it.
 */
#include "scavenge/widgets/CollectItem.h"

#include <algorithm>

#include "data/items/Item.h"
#include "engine/core/Clock.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "kit/animation/tweens/zdTweens.h"

using namespace engine;

namespace {

constexpr float GLIDE_SECONDS = 0.35f;
constexpr float CLOSE_ENOUGH = 0.1f;

}  // namespace

void CollectItem::Describe(TypeBuilder<CollectItem>& type) {
    type.Field("rectTransform", &CollectItem::rectTransform)
        .Field("_image", &CollectItem::_image)
        .Field("_spriteAtlas", &CollectItem::_spriteAtlas)
        .Field("_show", &CollectItem::_show)
        .Field("_hide", &CollectItem::_hide)
        .Property("Item", &CollectItem::GetItem);
}

CollectItem& CollectItem::Set(Item& item, Object& parent, bool show) {
    _item = &item;
    if (_image) _image->SetSprite(_spriteAtlas, item.IconName());
    GetObject().SetParent(&parent, Keep::LocalPlacement);
    GetTransform().SetPosition(parent.GetTransform().Position());
    GetObject().SetName(item.IconName());
    if (show && _show) _show->Play();
    return *this;
}

void CollectItem::SetPosition(int count, int index, bool animation) {
    // An earlier glide must end first, or it would go on writing its old target over the new one.
    StopRoutine(_movement);
    _movement = RoutineId::None;
    if (!rectTransform) return;
    // Up to 15 icons keep the full 90 units. With 20 the factor is 15 / 20 = 0.75, so they stand
    // 67.5 apart and the row is still 1350 wide.
    const float squeeze = std::min(1.0f, static_cast<float>(MOST_AT_FULL_WIDTH) / static_cast<float>(count));
    // For three icons 90 wide, the places are 0, 90 and 180, less 135 for half the row, plus 45
    // for half an icon: -90, 0 and 90.
    const Vec2 target{squeeze * (index * Width) - squeeze * count * 0.5f * Width + 0.5f * rectTransform->SizeDelta().x,
                      rectTransform->AnchoredPosition().y};
    if (animation) {
        Velocity = Vec2(0);
        _movement = StartRoutine(MoveTo(target));
    } else {
        rectTransform->SetAnchoredPosition(target);
    }
}

Routine CollectItem::MoveTo(Vec2 target) {
    // Easing slows down near its target, so the glide ends within a tenth of a unit.
    while (rectTransform && glm::distance(rectTransform->AnchoredPosition(), target) > CLOSE_ENOUGH) {
        rectTransform->SetAnchoredPosition(SmoothDamp(rectTransform->AnchoredPosition(), target, Velocity,
                                                      GLIDE_SECONDS, UNLIMITED, Clock::FrameTime()));
        co_await NextFrame();
    }
}

void CollectItem::Hide() {
    if (_hide) _hide->Play();
}

void CollectItem::Destroy() {
    GetObject().Destroy();
}

Item* CollectItem::GetItem() const {
    return _item.Get();
}
