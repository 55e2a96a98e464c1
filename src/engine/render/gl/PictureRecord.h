// What a picture on the screen is made of, written down so that the next frame can tell what of it has changed: each
// view's settings, and for each of its draws what it draws with and where. Two records say which part of the screen
// must be drawn anew, so that a small thing moving over a still screen costs its own pixels rather than the screen's.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Pixels from `low` up to, not including, `high`, counted from the screen's lower left corner as the card counts them.
struct PixelRect {
    glm::ivec2 low{0};
    glm::ivec2 high{0};

    static PixelRect Whole(glm::ivec2 screenSize) { return {{0, 0}, screenSize}; }

    bool IsEmpty() const { return high.x <= low.x || high.y <= low.y; }
    std::int64_t Area() const { return IsEmpty() ? 0 : std::int64_t{high.x - low.x} * (high.y - low.y); }
    /// Grows to hold the other one too.
    void Add(const PixelRect& other);

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// One triangle of a mesh that a screen rewrites often: what its corners hold, and the box around them.
struct TriangleMark {
    std::uint64_t hash;
    Vec3 low;
    Vec3 high;
};

/// The box around a run of triangles; none around none.
std::optional<std::pair<Vec3, Vec3>> BoxAround(std::span<const TriangleMark> triangles);

/// The marks of a mesh's triangles, sub-mesh after sub-mesh, as they were for the contents that it held then.
struct MeshMarks {
    std::uint64_t contentHash = 0;
    std::vector<TriangleMark> triangles;
    std::vector<std::size_t> subMeshStarts;  // and the end of the last
};

struct PictureRecord {
    struct Draw {
        // Its words: everything it is drawn with, and, for a mesh that is not marked, which mesh holding what.
        std::size_t wordsBegin = 0, wordsEnd = 0;
        // Its triangles' marks, when its mesh is one that a screen rewrites often; compared in place of the mesh.
        std::size_t marksBegin = 0, marksEnd = 0;
        bool isMarked = false;
        /// Whether its shader puts each corner where the mesh says, so that what it draws lies inside its box.
        bool keepsToMesh = false;
        Vec3 low{0}, high{0};  // around what it draws, in the mesh's own space
        Mat4 toScreen{1};
    };
    struct View {
        std::size_t wordsBegin = 0, wordsEnd = 0;
        std::size_t drawsBegin = 0, drawsEnd = 0;
    };

    glm::ivec2 screenSize{0};
    /// False when some draw's mesh, texture or shader was not on the card when the record was made, or a texture
    /// changed: nothing then can be taken as drawn already. The next picture can be compared with this one, for what
    /// was sent to the card went there to be drawn in it.
    bool isComparable = false;
    /// The words that every picture begins with: screen, shared values, views. None in a record of nothing.
    std::size_t headerEnd = 0;
    std::vector<std::uint64_t> words;
    std::vector<TriangleMark> marks;
    std::vector<Draw> draws;
    std::vector<View> views;

    void Clear();
};

/// The part of the screen where the picture recorded as `next` differs from the one recorded as `shown`, which the
/// screen shows: empty when they are the same, the whole screen when `next` cannot be compared, `shown` records
/// nothing or much has changed.
PixelRect ChangedPart(const PictureRecord& shown, const PictureRecord& next);

/// Where a box in a mesh's own space falls on the screen, with a pixel to spare all round; the whole screen when
/// part of it lies behind the eye.
PixelRect OnScreen(Vec3 low, Vec3 high, const Mat4& toScreen, glm::ivec2 screenSize);

}  // namespace engine
