// A picture in memory while it is being baked: straight-alpha RGBA, the top row first.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

class Picture {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    /// Fully transparent.
    Picture(int width, int height);

    /// Draws an SVG file at the size that it states. Throws when the file cannot be drawn.
    static Picture FromSvg(const std::filesystem::path& file);

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// A copy whose outermost pixels are repeated `margin` times on every side.
    Picture Extruded(int margin) const;

    /// Gives transparent pixels within `reach` of the drawing the colour of their neighbours, so that filtering
    /// does not pull black into its edges.
    void BleedColours(int reach);

    void Paste(const Picture& other, int left, int top);
    /// As the game reads it fastest: the header that engine/render/Bitmap.cpp describes, then the rows, the bottom one
    /// first, as one zstd frame.
    void WriteBaked(const std::filesystem::path& file) const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }
    bool TakeNeighboursColour(int x, int y, const std::vector<std::uint8_t>& coloured);

    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

}  // namespace bake
