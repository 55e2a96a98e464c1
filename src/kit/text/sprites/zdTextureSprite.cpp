/*
 * Draws a texture, or the cropped part of it, as a single quad. Each rebuild asks
 * EnsureRenderMaterial for a material to draw with, then cuts, places, flips and fills the quad
 * and appends it to the render data. The texture is set on the copy in renderMaterial, so the
 * material given to the sprite keeps its own. createdRuntimeMaterial marks a default material that
 * the sprite made itself, which is dropped on disabling or replacement, while one from outside is
 * kept.
 */
#include "kit/text/sprites/zdTextureSprite.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

using engine::Vec2;

void zdTextureSprite::Describe(engine::TypeBuilder<zdTextureSprite>& type) {
    using Self = zdTextureSprite;
    type.Base<zdControl>()
        .Field("texture", &Self::texture)
        .Field("material", &Self::material)
        .Field("cropRect", &Self::cropRect)
        .Field("cropImage", &Self::cropImage)
        .Property("Texture", &Self::Texture, &Self::SetTexture)
        .Property("Material", &Self::Material, &Self::SetMaterial)
        .Property("CropTexture", &Self::CropTexture, &Self::SetCropTexture)
        .Property("CropRect", &Self::CropRect, &Self::SetCropRect)
        .Event("TextureChanged", &Self::TextureChanged);
    // The flip and fill members come from the zdSpriteFill base, which the Base call above does
    // not cover.
    DescribeFill(type);
}

std::shared_ptr<engine::Material> zdTextureSprite::CreateDefaultMaterial(std::shared_ptr<engine::Texture> picture) {
    auto shader = engine::Shader::Find(engine::Shader::FLAT);
    if (!shader) {
        engine::Log::Error("Failed to find default shader");
        return nullptr;
    }
    auto created = std::make_shared<engine::Material>(std::move(shader), std::move(picture));
    created->SetName("Default Texture Shader");
    return created;
}

void zdTextureSprite::SetTexture(std::shared_ptr<engine::Texture> value) {
    if (!Change(texture, value)) return;
    // Compares the squared length of the size, and runs before the notification so that listeners
    // already see the new size.
    if (value && glm::dot(size, size) <= ZD_SMALLEST) size = value->Size();
    OnTextureChanged(std::move(value));
}

void zdTextureSprite::SetMaterial(std::shared_ptr<engine::Material> value) {
    if (value == material) return;
    // Must come before the new material is stored: it empties `material` when the sprite made the
    // old one, and would otherwise throw away the new one.
    disposeCreatedMaterial();
    renderMaterial.reset();
    material = std::move(value);
    Invalidate();
}

// Corner and extent are limited separately, so together they can still reach past the texture. On
// a 100 by 50 texture, x 80 with width 60 stays as given, and ShownRegion cuts the right edge to
// 1, showing 0.8 to 1. Without a texture all four numbers become 0.
void zdTextureSprite::SetCropRect(engine::Rect value) {
    const Vec2 limit = texture ? texture->Size() : Vec2();
    const Vec2 corner = glm::clamp(value.Min(), Vec2(), limit);
    const Vec2 extent = glm::clamp(value.Size(), Vec2(), limit);
    Change(cropRect, {corner.x, corner.y, extent.x, extent.y});
}

void zdTextureSprite::OnEnabled() {
    zdControl::OnEnabled();
    renderMaterial.reset();
}

void zdTextureSprite::OnDisabled() {
    zdControl::OnDisabled();
    if (!renderMaterial) return;
    disposeCreatedMaterial();
    renderMaterial.reset();
}

void zdTextureSprite::OnRebuildRenderData() {
    zdControl::OnRebuildRenderData();
    if (!texture || !EnsureRenderMaterial()) return;
    renderMaterial->SetMainTexture(texture);
    renderData->Material = renderMaterial;

    // Rounded so that the corner falls on a whole pixel; a centred picture 25 pixels wide would
    // otherwise start at half a pixel.
    const engine::Vec3 upperLeft = zdVectorExtensions::RoundToInt(zdPivotExtensions::TransformToUpperLeft(pivot, size));
    zdQuad quad = zdQuad::At(upperLeft, size, ShownRegion());
    quad.Place({}, PixelsToUnits());
    quad.Flip(flip);
    quad.Fill(fillDirection, invertFill, fillAmount);
    quad.AppendTo(*renderData, ApplyOpacity(color));
}

void zdTextureSprite::disposeCreatedMaterial() {
    // The flag is read and cleared in one step, so a second call does nothing.
    if (std::exchange(createdRuntimeMaterial, false)) material.reset();
}

void zdTextureSprite::OnTextureChanged(std::shared_ptr<engine::Texture> value) {
    SignalHierarchy("OnTextureChanged", value);
    TextureChanged.Raise(*this, value);
}

bool zdTextureSprite::EnsureRenderMaterial() {
    if (!material) {
        material = CreateDefaultMaterial(texture);
        // The flag stays off after a failure, and the next rebuild tries again.
        if (!material) return false;
        createdRuntimeMaterial = true;
    }
    if (!renderMaterial) {
        renderMaterial = std::make_shared<engine::Material>(*material);
        renderMaterial->SetName(material->Name() + " (copy)");
    }
    return true;
}

engine::Rect zdTextureSprite::ShownRegion() const {
    if (!cropImage) return {0, 0, 1, 1};
    // At least 1 on each axis, so a texture of no size does not cause a division by zero. The
    // caller has already checked that there is a texture.
    const Vec2 pixels = glm::max(texture->Size(), Vec2(1));
    return engine::Rect::Between(glm::clamp(cropRect.Min() / pixels, 0.0f, 1.0f),
                                 glm::clamp(cropRect.Max() / pixels, 0.0f, 1.0f));
}
