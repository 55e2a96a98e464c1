// Repeats an atlas item over the control like wallpaper, cutting the tiles at its edges and at the fill boundary.
#pragma once

#include "kit/text/sprites/zdSprite.h"

class zdTiledSprite : public zdSprite {
public:
    static constexpr float MINIMUM_TILE_SCALE = 0.1f;

    static void Describe(engine::TypeBuilder<zdTiledSprite>& type);

    /// A tile's size as a multiple of the item's.
    engine::Vec2 TileScale() const { return tileScale; }
    void SetTileScale(engine::Vec2 value) { Change(tileScale, glm::max(value, engine::Vec2(MINIMUM_TILE_SCALE))); }
    /// In tiles; only the fraction counts, and not its sign.
    engine::Vec2 TileScroll() const { return tileScroll; }
    void SetTileScroll(engine::Vec2 value) { Change(tileScroll, value); }

protected:
    void OnRebuildRenderData() override;

private:
    /// In pixels from the upper-left corner, with y down.
    engine::Rect FilledArea() const;

    engine::Vec2 tileScale{1};
    engine::Vec2 tileScroll;
};
