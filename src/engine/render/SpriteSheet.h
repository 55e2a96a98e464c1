// A baked atlas: one texture and the named pictures in it. `Assets::Load<SpriteSheet>("Journal")` finds it by its name
// in content/art/atlases.yaml. The pictures are padded and never rotated.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Geometry.h"

namespace engine {

class Texture;

/// The widths of the edges of a nine-slice picture that do not stretch, in pixels.
struct SpriteBorder {
    int left = 0, top = 0, right = 0, bottom = 0;

    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

struct Sprite {
    std::string name;
    Rect region;  // in texture coordinates, from the lower left
    Vec2 size;    // pixels
    SpriteBorder border;
};

class SpriteSheet : public Asset {
public:
    static void Describe(TypeBuilder<SpriteSheet>& type);
    static std::shared_ptr<SpriteSheet> LoadFile(std::string_view name);

    SpriteSheet(std::string texturePath, std::shared_ptr<Texture> texture, std::vector<Sprite> sprites);

    /// In order of their names.
    const std::vector<Sprite>& Sprites() const { return _sprites; }
    /// None for an unknown name.
    const Sprite* Find(std::string_view name) const;

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    /// What Assets::Load<Texture> finds it by.
    const std::string& TexturePath() const { return _texturePath; }

private:
    std::string _texturePath;
    std::shared_ptr<Texture> _texture;
    std::vector<Sprite> _sprites;
};

}  // namespace engine
