#include "engine/render/gl/PictureRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace engine {
namespace {

/// A part of the screen larger than this share of it is drawn as the whole: a scissor saves little there, and one
/// box around changes far apart covers most of what lies between them anyway.
constexpr std::int64_t WHOLE_SHARE_PERCENT = 50;

using Draw = PictureRecord::Draw;

std::span<const std::uint64_t> Words(const PictureRecord& record, std::size_t begin, std::size_t end) {
    return std::span(record.words).subspan(begin, end - begin);
}

std::span<const TriangleMark> Marks(const PictureRecord& record, const Draw& draw) {
    return std::span(record.marks).subspan(draw.marksBegin, draw.marksEnd - draw.marksBegin);
}

bool IsDrawnAlike(const PictureRecord& a, const Draw& x, const PictureRecord& b, const Draw& y) {
    return x.isMarked == y.isMarked &&
           std::ranges::equal(Words(a, x.wordsBegin, x.wordsEnd), Words(b, y.wordsBegin, y.wordsEnd));
}

bool IsSame(const PictureRecord& a, const Draw& x, const PictureRecord& b, const Draw& y) {
    return IsDrawnAlike(a, x, b, y) &&
           (!x.isMarked || std::ranges::equal(Marks(a, x), Marks(b, y), {}, &TriangleMark::hash, &TriangleMark::hash));
}

/// Where a run of a draw's triangles lies on the screen.
PixelRect PartOf(const PictureRecord& record, const Draw& draw, std::span<const TriangleMark> triangles) {
    const std::optional<std::pair<Vec3, Vec3>> box = BoxAround(triangles);
    if (!box) return {};
    if (!draw.keepsToMesh) return PixelRect::Whole(record.screenSize);
    return OnScreen(box->first, box->second, draw.toScreen, record.screenSize);
}

PixelRect PartOf(const PictureRecord& record, const Draw& draw) {
    if (!draw.keepsToMesh) return PixelRect::Whole(record.screenSize);
    return OnScreen(draw.low, draw.high, draw.toScreen, record.screenSize);
}

/// Of two draws drawn alike from marked meshes, the triangles that differ: those between the runs that both begin and
/// both end with.
PixelRect ChangedTriangles(const PictureRecord& shown, const Draw& x, const PictureRecord& next, const Draw& y) {
    const std::span a = Marks(shown, x);
    const std::span b = Marks(next, y);
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t first = 0;
    while (first < shorter && a[first].hash == b[first].hash) ++first;
    std::size_t last = 0;
    while (last < shorter - first && a[a.size() - 1 - last].hash == b[b.size() - 1 - last].hash) ++last;
    PixelRect part = PartOf(shown, x, a.subspan(first, a.size() - first - last));
    part.Add(PartOf(next, y, b.subspan(first, b.size() - first - last)));
    return part;
}

/// What differs between one view's draws in two pictures whose views are set alike.
PixelRect ChangedDraws(const PictureRecord& shown, const PictureRecord::View& was, const PictureRecord& next,
                       const PictureRecord::View& is) {
    const std::span a = std::span(shown.draws).subspan(was.drawsBegin, was.drawsEnd - was.drawsBegin);
    const std::span b = std::span(next.draws).subspan(is.drawsBegin, is.drawsEnd - is.drawsBegin);
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t first = 0;
    while (first < shorter && IsSame(shown, a[first], next, b[first])) ++first;
    std::size_t last = 0;
    while (last < shorter - first && IsSame(shown, a[a.size() - 1 - last], next, b[b.size() - 1 - last])) ++last;
    const std::span changedWas = a.subspan(first, a.size() - first - last);
    const std::span changedIs = b.subspan(first, b.size() - first - last);

    PixelRect part;
    // The same draws, of which only what some of their triangles hold has changed, as where a screen's mesh moves a
    // picture: the triangles that changed are drawn anew.
    const bool isRedrawnAlike = changedWas.size() == changedIs.size() &&
                                std::ranges::equal(changedWas, changedIs, [&](const Draw& x, const Draw& y) {
                                    return x.isMarked && IsDrawnAlike(shown, x, next, y);
                                });
    if (isRedrawnAlike) {
        for (std::size_t index = 0; index < changedWas.size(); ++index) {
            part.Add(ChangedTriangles(shown, changedWas[index], next, changedIs[index]));
        }
        return part;
    }
    // Otherwise draws have come, gone or changed in a way that changes all that they cover, before and after.
    for (const Draw& draw : changedWas) part.Add(PartOf(shown, draw));
    for (const Draw& draw : changedIs) part.Add(PartOf(next, draw));
    return part;
}

}  // namespace

void PixelRect::Add(const PixelRect& other) {
    if (other.IsEmpty()) return;
    if (IsEmpty()) {
        *this = other;
        return;
    }
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
}

std::optional<std::pair<Vec3, Vec3>> BoxAround(std::span<const TriangleMark> triangles) {
    if (triangles.empty()) return std::nullopt;
    std::pair box(triangles.front().low, triangles.front().high);
    for (const TriangleMark& triangle : triangles) {
        box.first = glm::min(box.first, triangle.low);
        box.second = glm::max(box.second, triangle.high);
    }
    return box;
}

void PictureRecord::Clear() {
    isComparable = false;
    headerEnd = 0;
    words.clear();
    marks.clear();
    draws.clear();
    views.clear();
}

PixelRect OnScreen(Vec3 low, Vec3 high, const Mat4& toScreen, glm::ivec2 screenSize) {
    const PixelRect whole = PixelRect::Whole(screenSize);
    Vec2 least(std::numeric_limits<float>::infinity());
    Vec2 most(-std::numeric_limits<float>::infinity());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z);
        const Vec4 clip = toScreen * Vec4(point, 1);
        if (!(clip.w > 1e-6f)) return whole;  // behind the eye, or not a number
        least = glm::min(least, Vec2(clip) / clip.w);
        most = glm::max(most, Vec2(clip) / clip.w);
    }
    if (!std::isfinite(least.x) || !std::isfinite(least.y) || !std::isfinite(most.x) || !std::isfinite(most.y)) {
        return whole;
    }
    // From -1..1 to pixels; a pixel more on each side for what the card rounds outwards.
    const Vec2 size(screenSize);
    const Vec2 lowPixel = glm::clamp(glm::floor((least * 0.5f + 0.5f) * size) - 1.0f, Vec2(0), size);
    const Vec2 highPixel = glm::clamp(glm::ceil((most * 0.5f + 0.5f) * size) + 1.0f, Vec2(0), size);
    return {glm::ivec2(lowPixel), glm::ivec2(highPixel)};
}

PixelRect ChangedPart(const PictureRecord& shown, const PictureRecord& next) {
    const PixelRect whole = PixelRect::Whole(next.screenSize);
    if (shown.headerEnd == 0 || !next.isComparable || shown.screenSize != next.screenSize ||
        shown.views.size() != next.views.size() ||
        !std::ranges::equal(Words(shown, 0, shown.headerEnd), Words(next, 0, next.headerEnd))) {
        return whole;
    }
    PixelRect part;
    for (std::size_t index = 0; index < next.views.size(); ++index) {
        const PictureRecord::View& was = shown.views[index];
        const PictureRecord::View& is = next.views[index];
        if (!std::ranges::equal(Words(shown, was.wordsBegin, was.wordsEnd), Words(next, is.wordsBegin, is.wordsEnd))) {
            return whole;
        }
        part.Add(ChangedDraws(shown, was, next, is));
        if (part.Area() * 100 > whole.Area() * WHOLE_SHARE_PERCENT) return whole;
    }
    return part;
}

}  // namespace engine
