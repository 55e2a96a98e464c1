// A texture's copy on the graphics card.
#pragma once

#include <span>

#include "engine/render/Texture.h"

namespace engine {

class GlTexture {
public:
    /// Leaves it bound. The mipmaps are made from the pixels unless all of them are given.
    GlTexture(const Bitmap& pixels, bool hasMipmaps, std::span<const Bitmap> mipmaps = {});
    ~GlTexture();

    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    void Bind() const;
    void UpdateRows(const Bitmap& pixels, int begin, int end);
    /// Becomes a copy of what has been drawn so far.
    void CopyScreen(glm::ivec2 size);

private:
    unsigned _name = 0;
    bool _hasMipmaps;
    glm::ivec2 _size;
};

}  // namespace engine
