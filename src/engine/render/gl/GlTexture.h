// A texture's copy on the graphics card.
#pragma once

#include "engine/render/Texture.h"

namespace engine {

class GlTexture {
public:
    /// Leaves it bound.
    GlTexture(const Bitmap& pixels, bool hasMipmaps);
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
