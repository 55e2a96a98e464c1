// Shows one item of an atlas as a quad, mirrored or partly filled. Its static renderer also draws every other
// control's plain backgrounds. A sprite makes its atlas drawable when it starts, and the last control on an atlas
// unloads it if that is a sprite.
#pragma once

#include <string>

#include "kit/core/zdControl.h"
#include "kit/text/sprites/zdAtlas.h"
#include "kit/text/sprites/zdQuad.h"
#include "kit/text/sprites/zdSpriteFill.h"

class zdSprite : public zdControl, public zdSpriteFill<zdSprite> {
public:
    /// What to draw. The atlas and the item are only borrowed.
    struct RenderOptions {
        const zdAtlas* atlas = nullptr;
        const zdAtlas::ItemInfo* spriteInfo = nullptr;
        engine::Color32 color = engine::WHITE32;  // with the opacity applied
        float pixelsToUnits = 1;
        engine::Vec2 size;  // pixels
        zdSpriteFlip flip = zdSpriteFlip::None;
        bool invertFill = false;
        zdFillDirection fillDirection = zdFillDirection::Horizontal;
        float fillAmount = 1;
        engine::Vec3 offset;  // pixels from the pivot to the upper-left corner
    };

    static void Describe(engine::TypeBuilder<zdSprite>& type);

    /// Appends one quad, snapped to whole pixels. The buffer's material is the caller's to set.
    static void renderSprite(zdRenderData& buffer, const RenderOptions& options);

    /// Its own, or else the manager's default.
    zdAtlas* Atlas();
    void SetAtlas(zdAtlas* value);

    const std::string& SpriteName() const { return spriteName; }
    /// A sprite without a size takes that of the item.
    void SetSpriteName(const std::string& value);
    const zdAtlas::ItemInfo* SpriteInfo();

    engine::Vec2 CalculateMinimumSize() override;
    std::string ToString() const;

    void OnFirstActivation() override;
    void OnDestroyed() override;

    PropertyChangedEventHandler<const std::string&> SpriteNameChanged;

protected:
    void OnLocalize() override;
    void OnRebuildRenderData() override;
    virtual void OnSpriteNameChanged(const std::string& value);

    /// Gives the buffer the atlas's material and returns what to draw; none without a material or an item.
    std::optional<RenderOptions> BeginRebuild();

    engine::Ref<zdAtlas> atlas;
    std::string spriteName;
};
