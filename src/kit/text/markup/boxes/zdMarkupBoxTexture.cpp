/*
 * Draws one texture as a single quad in the style's colour. The material is made at the first
 * drawing and kept until LoadTexture replaces the texture; drawing without a texture throws.
 */
#include "kit/text/markup/boxes/zdMarkupBoxTexture.h"

#include <stdexcept>

#include "engine/render/Texture.h"
#include "kit/text/markup/zdMarkupCanvas.h"
#include "kit/text/sprites/zdTextureSprite.h"

void zdMarkupBoxTexture::LoadTexture(std::shared_ptr<engine::Texture> texture) {
    if (!texture) throw std::logic_error("A texture box needs a texture");
    _texture = std::move(texture);
    material.reset();
    Size = _texture->Size();
    Baseline = Height();
}

void zdMarkupBoxTexture::OnRebuildRenderData(zdMarkupCanvas& canvas) {
    if (!material && _texture) material = zdTextureSprite::CreateDefaultMaterial(_texture);
    if (!material) throw std::runtime_error("A texture box has no material");
    canvas.UseMaterial(material);
    // The quad spans Size, so a box resized after loading stretches the whole texture.
    canvas.Add(zdQuad::At({}, Size, {0, 0, 1, 1}), engine::ToColor32(Style.Color));
}
