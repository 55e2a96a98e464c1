// Shows a whole texture, or a part of one, rather than an atlas item. It draws with a private copy of its material.
#pragma once

#include <memory>

#include "kit/core/zdControl.h"
#include "kit/text/sprites/zdQuad.h"
#include "kit/text/sprites/zdSpriteFill.h"

namespace engine {
class Texture;
}

class zdTextureSprite : public zdControl, public zdSpriteFill<zdTextureSprite> {
public:
    static void Describe(engine::TypeBuilder<zdTextureSprite>& type);

    /// A plain material for a texture; none, and an error in the log, without the default shader.
    static std::shared_ptr<engine::Material> CreateDefaultMaterial(std::shared_ptr<engine::Texture> picture);

    const std::shared_ptr<engine::Texture>& Texture() const { return texture; }
    /// A sprite without a size takes that of the texture.
    void SetTexture(std::shared_ptr<engine::Texture> value);

    /// Without one the sprite makes its own.
    const std::shared_ptr<engine::Material>& Material() const { return material; }
    void SetMaterial(std::shared_ptr<engine::Material> value);
    const std::shared_ptr<engine::Material>& RenderMaterial() const { return renderMaterial; }

    bool CropTexture() const { return cropImage; }
    void SetCropTexture(bool value) { Change(cropImage, value); }
    /// In the texture's pixels, from its lower left. Each of the four numbers is held to the texture's size.
    engine::Rect CropRect() const { return cropRect; }
    void SetCropRect(engine::Rect value);

    void OnEnabled() override;
    void OnDisabled() override;

    PropertyChangedEventHandler<std::shared_ptr<engine::Texture>> TextureChanged;

protected:
    void OnRebuildRenderData() override;
    virtual void disposeCreatedMaterial();
    virtual void OnTextureChanged(std::shared_ptr<engine::Texture> value);

private:
    bool EnsureRenderMaterial();
    /// In texture coordinates.
    engine::Rect ShownRegion() const;

    std::shared_ptr<engine::Texture> texture;
    std::shared_ptr<engine::Material> material;
    engine::Rect cropRect{0, 0, 1, 1};
    bool cropImage = false;
    bool createdRuntimeMaterial = false;
    std::shared_ptr<engine::Material> renderMaterial;
};
