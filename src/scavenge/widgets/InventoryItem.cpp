/*
 * Gives the bindings a picture name and an opacity to read and write, both passed straight through
 * to the image, with no copy kept here. On creation it also sees to it that the data proxy has a
 * player's inventory to draw from, if the scene holds one.
 */
#include "scavenge/widgets/InventoryItem.h"

#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiImage.h"
#include "kit/animation/bindings/zdDataObjectProxy.h"
#include "kit/animation/bindings/zdTweenEventBinding.h"
#include "scavenge/player/PlayerInventory.h"

using namespace engine;

void InventoryItem::Describe(TypeBuilder<InventoryItem>& type) {
    type.Field("_image", &InventoryItem::_image)
        .Field("_spriteAtlas", &InventoryItem::_spriteAtlas)
        .Field("_swapEventsBinding", &InventoryItem::_swapEventsBinding)
        .Field("_dataObjectProxy", &InventoryItem::_dataObjectProxy)
        .Property("ImageName", &InventoryItem::ImageName, &InventoryItem::SetImageName)
        .Property("Opacity", &InventoryItem::Opacity, &InventoryItem::SetOpacity);
}

void InventoryItem::OnCreated() {
    // A proxy that already has its data keeps it, and the scene is not searched.
    if (_dataObjectProxy && !_dataObjectProxy->Data()) {
        if (PlayerInventory* inventory = Scene::Find<PlayerInventory>()) _dataObjectProxy->SetData(inventory);
    }
}

std::string InventoryItem::ImageName() const {
    return _image ? _image->SpriteName() : std::string();
}

void InventoryItem::SetImageName(const std::string& name) {
    if (name.empty() || !_image || !_spriteAtlas || !_spriteAtlas->Find(name)) return;
    _image->SetSprite(_spriteAtlas, name);
}

float InventoryItem::Opacity() const {
    return _image ? _image->GetColor().a : 0;
}

void InventoryItem::SetOpacity(float opacity) {
    // The whole colour is written, so any tint on the image turns to white.
    if (_image) _image->SetColor({1, 1, 1, opacity});
}
