/*
 * Draws the SVG pictures of one recipe, packs them into one sheet-wide picture and writes that
 * with a text file of their places. The digest comes first: when the text file on disk already
 * begins with it, nothing is drawn. Otherwise the sprites are drawn with their padding, packed at
 * a series of widths and pasted. Sprites and the places of a layout keep the same order, so one
 * index serves both.
 */
#include "tools/bake/Atlas.h"

#include <algorithm>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include "tools/bake/Files.h"
#include "tools/bake/Picture.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr int FORMAT_VERSION = 2;   // raise it to have everything baked again
constexpr int LARGEST_SIDE = 4096;  // pixels; what every graphics card takes
constexpr int SMALLEST_SIDE = 64;   // pixels
constexpr int PADDING = 4;          // pixels; keeps neighbours apart down to the quarter-size mipmap

using Border = std::array<int, 4>;

struct Sprite {
    std::string name;
    Picture padded;
    Border border;
};

struct Layout {
    int width = 0;
    int height = 0;
    std::vector<stbrp_rect> places;  // one for each sprite
};

// The stem goes in before the bytes, so a renamed picture changes the digest just as an edited one
// does. The order counts too, which is why the recipe's list must come sorted. The closing line
// break makes the digest a whole first line of the sheet.
std::string Digest(const AtlasRecipe& recipe) {
    std::string sources;
    for (const fs::path& file : recipe.pictures) sources += file.stem().string() + '\n' + ReadFile(file);
    return fmt::format("{}-{:016x}\n", FORMAT_VERSION, std::hash<std::string>()(sources));
}

// A picture without the attribute gets four zeros. The numbers are held against the picture before
// padding: at 20 pixels wide, left 12 and right 8 pass, while 12 and 9 throw.
Border ReadBorder(const fs::path& file, const Picture& picture) {
    constexpr std::string_view ATTRIBUTE = "data-border=";
    const std::string svg = ReadFile(file);
    const std::size_t start = svg.find(ATTRIBUTE);
    if (start == std::string::npos) return {};

    Border border{};
    // These names refer into the array, so reading the numbers fills `border` itself.
    auto& [left, top, right, bottom] = border;
    std::istringstream numbers(svg.substr(start + ATTRIBUTE.size()));
    char quote = 0;
    const bool isRead = static_cast<bool>(numbers >> quote >> left >> top >> right >> bottom);
    if (!isRead || std::ranges::min(border) < 0 || left + right > picture.Width() || top + bottom > picture.Height()) {
        throw std::runtime_error(file.string() + ": expected data-border=\"left top right bottom\" within the picture");
    }
    return border;
}

std::vector<Sprite> DrawSprites(const AtlasRecipe& recipe) {
    std::vector<Sprite> sprites;
    std::set<std::string> names;
    for (const fs::path& file : recipe.pictures) {
        // The sheet knows a picture by its stem alone, so two sets that each hold an `icon.svg`
        // cannot share an atlas.
        if (!names.insert(file.stem()).second) {
            throw std::runtime_error(fmt::format("{}: {} has another sprite of this name", file.string(), recipe.name));
        }
        const Picture picture = Picture::FromSvg(file);
        Picture padded = picture.Extruded(PADDING);
        // This has to follow the extrusion, so that transparent pixels in the padding take on
        // colour as well.
        padded.BleedColours(PADDING);
        sprites.push_back({file.stem(), std::move(padded), ReadBorder(file, picture)});
    }
    return sprites;
}

// Sizes that are multiples of 4 make the packed places start on multiples of 4 too: 37 becomes 40,
// and 40 stays 40.
int RoundUpToPadding(int pixels) {
    return (pixels + PADDING - 1) / PADDING * PADDING;
}

std::optional<Layout> PackIntoWidth(const std::vector<Sprite>& sprites, int width) {
    // Starting from the padding rather than zero gives an atlas without sprites a size of 4 by 4.
    Layout layout{PADDING, PADDING};
    for (const Sprite& sprite : sprites) {
        stbrp_rect& place = layout.places.emplace_back();
        place.w = RoundUpToPadding(sprite.padded.Width());
        place.h = RoundUpToPadding(sprite.padded.Height());
    }

    stbrp_context packer;
    // With one node for each pixel of width the packer need not round widths up. It keeps pointers
    // into this vector, which must therefore live until the packing is done.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, LARGEST_SIDE, nodes.data(), width);
    stbrp_setup_heuristic(&packer, STBRP_HEURISTIC_Skyline_BF_sortHeight);
    if (!stbrp_pack_rects(&packer, layout.places.data(), static_cast<int>(layout.places.size()))) return {};

    // The layout is as large as what it holds, not as the width tried: places that end at 200
    // within 256 give a width of 200.
    for (const stbrp_rect& place : layout.places) {
        layout.width = std::max(layout.width, place.x + place.w);
        layout.height = std::max(layout.height, place.y + place.h);
    }
    return layout;
}

/// The layout that takes the least memory.
std::optional<Layout> Pack(const std::vector<Sprite>& sprites) {
    std::optional<Layout> best;
    for (int width = SMALLEST_SIDE; width <= LARGEST_SIDE; width += SMALLEST_SIDE) {
        std::optional<Layout> layout = PackIntoWidth(sprites, width);
        // Of two layouts with equal areas the narrower stays, since it was tried first.
        if (layout && (!best || layout->width * layout->height < best->width * best->height)) best = std::move(layout);
    }
    return best;
}

}  // namespace

bool BakeAtlas(const AtlasRecipe& recipe, const fs::path& outputFolder) {
    const fs::path sheetFile = outputFolder / (recipe.name + ".sheet");
    const fs::path pictureFile = outputFolder / (recipe.name + ".pixels");
    std::string sheet = Digest(recipe);
    if (fs::exists(sheetFile) && fs::exists(pictureFile) && ReadFile(sheetFile).starts_with(sheet)) return false;

    const std::vector<Sprite> sprites = DrawSprites(recipe);
    const std::optional<Layout> layout = Pack(sprites);
    if (!layout) {
        throw std::runtime_error(fmt::format("the pictures of {0} do not fit into {1}x{1}", recipe.name, LARGEST_SIDE));
    }

    Picture atlas(layout->width, layout->height);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const auto& [name, padded, border] = sprites[i];
        // The packer gives the rectangles back in the order they came in, so place i belongs to
        // sprite i.
        const stbrp_rect& place = layout->places[i];
        atlas.Paste(padded, place.x, place.y);
        // The sheet lists the picture without its padding: a 32 by 32 picture whose padded copy
        // lies at 40, 0 is written as 44 4 32 32.
        sheet += fmt::format("{} {} {} {} {} {}\n", place.x + PADDING, place.y + PADDING, padded.Width() - 2 * PADDING,
                             padded.Height() - 2 * PADDING, fmt::join(border, " "), name);
    }

    // The sheet vouches for the picture, so it is absent while that is being written.
    fs::remove(sheetFile);
    atlas.WriteBaked(pictureFile);
    // If the baking stops before this line, the next run finds no sheet and bakes the atlas again.
    WriteFile(sheetFile, sheet);
    return true;
}

}  // namespace bake
