/*
 * Looks up an item by name in the sprite's atlas and turns it into a quad in the render data.
 * BeginRebuild gathers the options, or none while there is nothing to draw with, and renderSprite
 * works from those options alone. The first activation creates the atlas's material; on
 * destruction the scene is searched for another control on the same assets before they are
 * unloaded.
 */
#include "kit/text/sprites/zdSprite.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "kit/core/zdGUIManager.h"

using engine::Vec2;
using engine::Vec3;

namespace {

/// Every control that draws sprites describes an `Atlas`, whatever its class.
bool DrawsFrom(zdControl& control, const zdAtlas& atlas) {
    const engine::Member* member = control.GetType().FindMember("Atlas");
    if (!member || !member->IsValue()) return false;
    const engine::Value value = member->Get(engine::InstanceOf(control));
    const engine::Instance* instance = value.If<engine::Instance>();
    const zdAtlas* used = instance ? instance->As<zdAtlas>() : nullptr;
    // Compared by the end of the replacement chain, so a control on another atlas that defers to
    // the same one counts as a user.
    return used && used->SharesAssetsWith(atlas);
}

/// Inactive controls count: they do not start a second time when they come back.
bool IsNeededUnder(const engine::Object& object, const zdAtlas& atlas) {
    // A doomed object rules out its children too, whereas a doomed control on a living object is
    // merely passed over and the search goes on below it.
    if (object.IsDoomed()) return false;
    zdControl* control = object.Find<zdControl>();
    if (control && !control->IsDoomed() && DrawsFrom(*control, atlas)) return true;
    return std::ranges::any_of(object.Children(), [&](const auto* child) { return IsNeededUnder(*child, atlas); });
}

bool IsStillNeeded(const zdAtlas& atlas) {
    return std::ranges::any_of(engine::Scene::TopLevel(), [&](const auto* top) { return IsNeededUnder(*top, atlas); });
}

}  // namespace

void zdSprite::Describe(engine::TypeBuilder<zdSprite>& type) {
    type.Base<zdControl>()
        .Field("atlas", &zdSprite::atlas)
        .Field("spriteName", &zdSprite::spriteName)
        .Property("Atlas", &zdSprite::Atlas, &zdSprite::SetAtlas)
        .Property("SpriteName", &zdSprite::SpriteName, &zdSprite::SetSpriteName)
        .Event("SpriteNameChanged", &zdSprite::SpriteNameChanged);
    DescribeFill(type);
}

void zdSprite::renderSprite(zdRenderData& buffer, const RenderOptions& options) {
    if (options.fillAmount <= ZD_SMALLEST) return;

    // The width is rounded up and the height down: 10.4 by 10.6 pixels becomes 11 by 10.
    const Vec2 wholeSize(std::ceil(options.size.x), std::floor(options.size.y));
    zdQuad quad = zdQuad::At(zdVectorExtensions::RoundToInt(options.offset), wholeSize, options.spriteInfo->region);
    // Scaled only after rounding, because the snapping is to whole pixels and not to units.
    quad.Place(Vec3(), options.pixelsToUnits);
    // Mirrored before it is filled, so the fill cuts the picture as it appears on screen. The
    // other way round, a half-filled mirrored sprite would show the opposite half of the picture.
    quad.Flip(options.flip);
    quad.Fill(options.fillDirection, options.invertFill, options.fillAmount);
    quad.AppendTo(buffer, options.color);
}

zdAtlas* zdSprite::Atlas() {
    if (atlas) return atlas.Get();
    // The default is stored as the sprite's own atlas, so a later change of the manager's default
    // does not reach this sprite.
    if (const zdGUIManager* manager = GetManager()) atlas = manager->DefaultAtlas();
    return atlas.Get();
}

void zdSprite::SetAtlas(zdAtlas* value) {
    if (!zdAtlas::Equals(value, atlas.Get())) Change(atlas, value);
}

void zdSprite::SetSpriteName(const std::string& value) {
    // Localized before the comparison, so a key that yields the name already shown causes no
    // rebuild and no event.
    const std::string name = getLocalizedValue(value);
    if (name == spriteName) return;
    spriteName = name;

    const zdAtlas::ItemInfo* item = SpriteInfo();
    // An unknown name is still stored and announced, but leaves the size alone. The size is
    // settled before the event, so handlers see it.
    if (item && engine::Near(size, Vec2())) {
        size = item->sizeInPixels;
        updateCollider();
    }
    Invalidate();
    OnSpriteNameChanged(name);
}

const zdAtlas::ItemInfo* zdSprite::SpriteInfo() {
    // Calling Atlas() first also fills the `atlas` field, which this method and its callers then
    // use directly.
    return Atlas() ? atlas->Item(spriteName) : nullptr;
}

Vec2 zdSprite::CalculateMinimumSize() {
    const zdAtlas::ItemInfo* item = SpriteInfo();
    if (!item) return {};
    const Vec2 border(item->border.Horizontal(), item->border.Vertical());
    const Vec2 minimum = zdControl::CalculateMinimumSize();
    // The border counts only if it has both a width and a height. A minimum of 10 by 30 with
    // borders of 20 by 16 gives 20 by 30.
    return border.x > 0 && border.y > 0 ? glm::max(minimum, border) : minimum;
}

std::string zdSprite::ToString() const {
    return GetObject().Name() + " (" + (spriteName.empty() ? GetType().name : spriteName) + ")";
}

void zdSprite::OnFirstActivation() {
    if (Atlas()) atlas->CreateMaterial();
    zdControl::OnFirstActivation();
}

void zdSprite::OnDestroyed() {
    // An atlas that holds neither material nor texture has nothing to unload, which spares the
    // walk through the whole scene.
    const bool isLoaded = Atlas() && (atlas->Material() || atlas->Texture());
    if (isLoaded && !IsStillNeeded(*atlas)) atlas->UnloadAssets();
    zdControl::OnDestroyed();
}

void zdSprite::OnLocalize() {
    zdControl::OnLocalize();
    SetSpriteName(getLocalizedValue(spriteName));
}

void zdSprite::OnRebuildRenderData() {
    if (const auto options = BeginRebuild()) renderSprite(*renderData, *options);
}

void zdSprite::OnSpriteNameChanged(const std::string& value) {
    Signal("OnSpriteNameChanged", value);
    SpriteNameChanged.Raise(*this, value);
}

std::optional<zdSprite::RenderOptions> zdSprite::BeginRebuild() {
    const zdAtlas::ItemInfo* item = SpriteInfo();
    // An item is found only through an atlas, so `atlas` is set once the first test has passed.
    if (!item || !atlas->Material()) return std::nullopt;

    renderData->Material = atlas->Material();
    // The options point into the atlas's item list, so they are for immediate use and must not
    // outlive a change to it.
    return RenderOptions{.atlas = atlas.Get(),
                         .spriteInfo = item,
                         .color = ApplyOpacity(IsEnabled() ? color : disabledColor),
                         .pixelsToUnits = PixelsToUnits(),
                         .size = size,
                         .flip = flip,
                         .invertFill = invertFill,
                         .fillDirection = fillDirection,
                         .fillAmount = fillAmount,
                         .offset = zdPivotExtensions::TransformToUpperLeft(pivot, size)};
}
