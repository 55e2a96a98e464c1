/*
 * Keeps one picture in a GL texture, in four channels or in a single one that reads as white with
 * varying alpha. Creating, updating and copying the screen each bind the texture first and leave
 * it bound in the active unit, replacing what was there. The size remembered from the last full
 * allocation decides how much a later update covers.
 */
#include "engine/render/gl/GlTexture.h"

#include <utility>

#include <GLES3/gl3.h>

namespace engine {
namespace {

GLenum LayoutOf(const Bitmap& pixels) {
    return pixels.Format() == PixelFormat::Rgba ? GL_RGBA : GL_RED;
}

void Set(GLenum parameter, GLint value) {
    glTexParameteri(GL_TEXTURE_2D, parameter, value);
}

}  // namespace

GlTexture::GlTexture(const Bitmap& pixels, bool hasMipmaps, std::span<const Bitmap> mipmaps)
    : _hasMipmaps(hasMipmaps), _size(pixels.Width(), pixels.Height()) {
    glGenTextures(1, &_name);
    Bind();
    // Blending two mipmaps would double the cost of every pixel on a software renderer.
    Set(GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // Without this limit GL would expect levels down to a single pixel and treat the texture as
    // incomplete.
    Set(GL_TEXTURE_MAX_LEVEL, hasMipmaps ? Texture::SMALLEST_MIPMAP : 0);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) Set(axis, GL_CLAMP_TO_EDGE);

    const bool isCoverage = pixels.Format() == PixelFormat::Coverage;
    if (isCoverage) {
        // A coverage of 128 reads as (1, 1, 1, 0.5), so shaders need no case of their own for it.
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) Set(channel, GL_ONE);
        Set(GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    const GLint format = isCoverage ? GL_R8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, format, _size.x, _size.y, 0, LayoutOf(pixels), GL_UNSIGNED_BYTE, pixels.Row(0));
    if (!hasMipmaps) return;
    // A partial set is ignored, and all levels are made from the pixels.
    if (std::ssize(mipmaps) != Texture::SMALLEST_MIPMAP) {
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    // Made beforehand on another thread, which spares this one the work on a software renderer.
    for (int level = 1; level <= Texture::SMALLEST_MIPMAP; ++level) {
        // The full picture is level 0, so the first mipmap given is level 1.
        const Bitmap& mipmap = mipmaps[level - 1];
        glTexImage2D(GL_TEXTURE_2D, level, format, mipmap.Width(), mipmap.Height(), 0, LayoutOf(mipmap),
                     GL_UNSIGNED_BYTE, mipmap.Row(0));
    }
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &_name);
}

void GlTexture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, _name);
}

// Takes the whole picture, not just the changed part: rows 10 to 14 send four rows, 10 up to 13,
// at full width.
void GlTexture::UpdateRows(const Bitmap& pixels, int begin, int end) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, begin, _size.x, end - begin, LayoutOf(pixels), GL_UNSIGNED_BYTE,
                    pixels.Row(begin));
    if (_hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::CopyScreen(glm::ivec2 size) {
    Bind();
    // With the size unchanged the storage is written over; otherwise it is allocated anew.
    if (std::exchange(_size, size) == size) {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
    } else {
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, size.x, size.y, 0);
    }
}

}  // namespace engine
