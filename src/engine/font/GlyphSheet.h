// The texture that a font's characters are drawn into. It is filled row by row and doubles when it runs out of room.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class GlyphSheet {
public:
    GlyphSheet();

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

    /// Finds an empty area and returns its lower left pixel, which stays its place when the texture grows.
    /// None when even the largest texture is full.
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    /// Empties it, at the size that it has.
    void Clear();

private:
    struct Row {
        int y;
        int height;
        int usedWidth;
    };

    std::optional<glm::ivec2> FindRoom(glm::ivec2 size);
    bool Grow();

    std::shared_ptr<Texture> _texture;
    std::vector<Row> _rows;
};

}  // namespace engine
