/*
 * Turns one image into textured quads and triangles for the painter. Paint picks the sprite
 * through ShownSprite, selects material and texture with Use, and then has a short-lived Picture
 * draw a sector, a part, nine slices or the whole. Use has to come before the shapes, which go
 * into the batch it selects. A fill takes precedence over slicing, so a border counts only without
 * one.
 */
#include "engine/ui/UiImage.h"

#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

/// One image being painted.
struct Picture {
    UiPainter& painter;
    const UiPlacement& placement;
    Rect area;
    Rect uv;
    Color32 color;

    /// `share` runs from (0, 0) at the lower left to (1, 1).
    UiVertex At(Vec2 share) const { return {area.Min() + area.Size() * share, uv.Min() + uv.Size() * share}; }

    // The sprite is cut by the same share as the area, so it is cropped and not squeezed: (0.25,
    // 1) on a width of 200 draws 50 units showing the left quarter.
    void PaintUpTo(Vec2 share) const {
        const UiVertex end = At(share);
        painter.Quad(placement, Rect::Between(area.Min(), end.position), Rect::Between(uv.Min(), end.uv), color);
    }

    /// A fan of triangles from the middle, one for each eighth of a turn, so that none spans a corner.
    void PaintSector(float turns, float direction) const {
        constexpr float EIGHTH = 0.125f;
        const auto rimAt = [&](float turn) {
            // Dividing by the larger part carries the direction out to the edge: an eighth of a
            // turn clockwise gives (0.707, 0.707), which lands on the corner (1, 1).
            const Vec2 way{direction * std::sin(2 * PI * turn), std::cos(2 * PI * turn)};
            return At(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
        };
        // With 0.3 turns the triangles end at 0.125, 0.25 and 0.3; with 0 there are none.
        for (float from = 0; from < turns; from += EIGHTH) {
            const std::array corners{At(Vec2(0.5f)), rimAt(from), rimAt(std::min(from + EIGHTH, turns))};
            painter.Polygon(placement, corners, color);
        }
    }

    void PaintSliced(const Sprite& sprite) const {
        const Vec2 low(sprite.border.left, sprite.border.bottom);
        const Vec2 high(sprite.border.right, sprite.border.top);
        // Borders that do not fit shrink together.
        const Vec2 fit = glm::min(area.Size() / glm::max(low + high, 1.0f), 1.0f);
        const Vec2 texel = uv.Size() / sprite.size;
        const std::array places{area.Min(), area.Min() + low * fit, area.Max() - high * fit, area.Max()};
        // Only the places shrink by `fit`, so a squeezed border still shows all of its picture:
        // borders of 20 and 20 in a width of 30 give a fit of 0.75 and take 15 each.
        const std::array uvs{uv.Min(), uv.Min() + low * texel, uv.Max() - high * texel, uv.Max()};
        const auto cell = [](const std::array<Vec2, 4>& lines, int column, int row) {
            return Rect::Between({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
        };
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const Rect place = cell(places, column, row);
                if (place.width > 0 && place.height > 0) painter.Quad(placement, place, cell(uvs, column, row), color);
            }
        }
    }
};

// The smaller ratio decides: a 100x50 shape in a 200x200 room doubles to 200x100 and leaves 50
// free above and below. Both sides of `shape` must be above zero.
Rect FitInside(Rect room, Vec2 shape) {
    const Vec2 size = shape * std::min(room.width / shape.x, room.height / shape.y);
    return Rect::Between(room.Center() - size / 2.0f, room.Center() + size / 2.0f);
}

}  // namespace

void UiImage::Describe(TypeBuilder<UiImage>& type) {
    type.Base<UiGraphic>()
        .Field("atlas", &UiImage::_atlas)
        .Field("sprite", &UiImage::_sprite)
        .Field("keepAspect", &UiImage::_keepAspect)
        .Field("fill", &UiImage::_fill)
        .Field("fillAmount", &UiImage::_fillAmount)
        .Field("material", &UiImage::_material);
}

const Sprite* UiImage::GetSprite() const {
    return _atlas ? _atlas->Find(_sprite) : nullptr;
}

void UiImage::SetSpriteName(std::string name) {
    if (name != _sprite) _standIn.clear();
    _sprite = std::move(name);
}

void UiImage::SetSprite(std::shared_ptr<SpriteSheet> atlas, std::string name) {
    _atlas = std::move(atlas);
    SetSpriteName(std::move(name));
}

void UiImage::SetStandIn(std::string name) {
    _standIn = std::move(name);
}

void UiImage::OnLoaded() {
    // An empty name is valid with or without an atlas; a name that cannot be found fails at
    // loading, since Paint would just draw nothing.
    if (_sprite.empty() || GetSprite()) return;
    if (!_atlas) throw std::runtime_error(fmt::format("the sprite '{}' needs an atlas", _sprite));
    throw std::runtime_error(fmt::format("the atlas {} has no sprite '{}'", _atlas->Name(), _sprite));
}

// Searches again when the atlas or the name differs, and on each call while nothing is found.
// Holding _shownAtlas keeps the sheet that _shown came from alive until the next search.
const Sprite* UiImage::ShownSprite() {
    const std::string& name = _standIn.empty() ? _sprite : _standIn;
    if (_shownAtlas != _atlas || !_shown || _shown->name != name) {
        _shownAtlas = _atlas;
        _shown = _atlas ? _atlas->Find(name) : nullptr;
    }
    return _shown;
}

void UiImage::Paint(UiPainter& painter, const UiPlacement& placement) {
    if (placement.local.width <= 0 || placement.local.height <= 0 || !placement.Shown(placement.local)) return;
    const Color32 color = ShownColor();
    const Sprite* sprite = ShownSprite();
    if (color.a == 0 || (_atlas && !sprite)) return;

    painter.Use(_material.get(), sprite ? _atlas->GetTexture() : nullptr);
    const Rect area = sprite && _keepAspect ? FitInside(placement.local, sprite->size) : placement.local;
    const Picture picture{painter, placement, area, sprite ? sprite->region : Rect{0, 0, 1, 1}, color};
    // Clamped here too, because reflection can write the field without going through
    // SetFillAmount.
    const float amount = Clamp01(_fillAmount);
    switch (_fill) {
        case ImageFill::Clockwise: return picture.PaintSector(amount, 1);
        case ImageFill::Anticlockwise: return picture.PaintSector(amount, -1);
        case ImageFill::Rightwards: return picture.PaintUpTo({amount, 1});
        case ImageFill::Upwards: return picture.PaintUpTo({1, amount});
        case ImageFill::None: break;
    }
    if (sprite && !_keepAspect && sprite->border != SpriteBorder{}) return picture.PaintSliced(*sprite);
    picture.PaintUpTo({1, 1});
}

}  // namespace engine
