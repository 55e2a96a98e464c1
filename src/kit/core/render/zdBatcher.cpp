/*
 * Makes a pass in three steps: Begin empties the lists, Draw recurses through the tree, and End
 * works out where each draw call starts in the joined mesh. The walk adds a control's own geometry
 * before that of its children, and gives the control the same index in the lists of controls, hit
 * rectangles, draw call indices and placements. NoteMove and ApplyMoves later use the placements
 * to rewrite vertices where they lie. That works only while _isTrusted holds, which Begin sets and
 * Distrust takes away.
 */
#include "kit/core/render/zdBatcher.h"

#include "engine/render/Material.h"
#include "kit/core/render/zdChecksumUtil.h"
#include "kit/core/render/zdMeshOutput.h"
#include "kit/core/render/zdRenderGroup.h"

using engine::Rect;
using engine::Ref;
using engine::Vec2;

namespace {

constexpr float INVISIBLE_OPACITY = 0.001f;
// A screen that first shows more than it ever has, such as the shelter's when a rare event adds to it, would otherwise
// grow the lists of what was drawn in the middle of play.
constexpr std::size_t ROOM_FOR_CONTROLS = 256;

// Scales the rectangle about its centre: one at (100, 50) of 40 by 20, scaled by 1.5, becomes (90,
// 45) of 60 by 30. Controls that are not interactive still get an entry, so that the indices
// match.
Rect HitRectOf(const zdControl& control) {
    if (!control.IsInteractive()) return {};
    const Rect rect = control.GetScreenRect();
    const Vec2 size = rect.Size() * control.HotZoneScale();
    return {rect.x - (size.x - rect.width) / 2, rect.y - (size.y - rect.height) / 2, size.x, size.y};
}

}  // namespace

// MoveControl matches buffers to pieces by their order, so a pass and a later move must both visit
// them through here.
void zdBatcher::ForEachBuffer(zdControl& control, auto&& visit) {
    const auto visitIfDrawable = [&](zdRenderData* buffer) {
        if (buffer && buffer->Material && buffer->IsValid()) visit(*buffer);
    };
    IZDMultiRender* multiRender = control.AsMultiRender();
    if (!multiRender) {
        visitIfDrawable(control.Render());
    } else if (const zdList<zdRenderData*>* buffers = multiRender->RenderMultiple()) {
        for (zdRenderData* buffer : *buffers) visitIfDrawable(buffer);
    }
}

void zdBatcher::Clear() {
    for (zdPooled<zdRenderData>& drawCall : drawCallBuffers) KeepSpare(std::move(drawCall));
    drawCallBuffers.clear();
    _currentDrawCall = -1;
    controlsRendered.Clear();
    occluders.Clear();
    drawCallIndices.Clear();
    renderGroups.Clear();
    clipInfo.reset();
    _placements.clear();
    _pieces.clear();
    _firstMeshVertex.clear();
    Distrust();
}

zdBatcher::zdBatcher() {
    _placements.reserve(ROOM_FOR_CONTROLS);
    _pieces.reserve(ROOM_FOR_CONTROLS);
}

void zdBatcher::Begin(const Options& options) {
    Clear();
    _options = options;
    // Must follow Clear, which takes the trust away.
    _isTrusted = true;
}

void zdBatcher::Draw(zdControl& control, std::uint32_t checksum, float opacity) {
    DrawSubtree(control, checksum, opacity, *zdTriangleClippingRegion::Obtain());
}

void zdBatcher::End() {
    int vertexCount = 0;
    for (const auto& drawCall : drawCallBuffers) {
        // Taken before the empty draw calls go, since pieces name a draw call by the index it was
        // begun with. Counts of 4, 0 and 6 give offsets 0, 4 and 4, which still fit the mesh
        // because an empty draw call adds no vertices.
        _firstMeshVertex.push_back(vertexCount);
        vertexCount += drawCall->Vertices.Count();
    }
    std::erase_if(drawCallBuffers, [this](zdPooled<zdRenderData>& drawCall) {
        if (!drawCall->Vertices.IsEmpty()) return false;
        KeepSpare(std::move(drawCall));
        return true;
    });
}

void zdBatcher::KeepSpare(zdPooled<zdRenderData> drawCall) {
    drawCall->Clear();
    _spareDrawCalls.push_back(std::move(drawCall));
}

zdPooled<zdRenderData> zdBatcher::TakeSpare() {
    if (_spareDrawCalls.empty()) return zdRenderData::Obtain();
    zdPooled<zdRenderData> drawCall = std::move(_spareDrawCalls.back());
    _spareDrawCalls.pop_back();
    return drawCall;
}

void zdBatcher::AddHitZones(const zdBatcher& other) {
    occluders.AddRange(other.occluders);
    controlsRendered.AddRange(other.controlsRendered);
}

void zdBatcher::DrawSubtree(zdControl& control, std::uint32_t checksum, float opacity, zdTriangleClippingRegion& clip) {
    if (!control.IsSwitchedOn() || !control.GetObject().IsActive() || !control.GetIsVisibleRaw()) return;
    const float ownOpacity = opacity * control.Opacity();
    // Opacities multiply down the tree: 0.02 inside 0.02 gives 0.0004, which drops the control
    // with all its descendants.
    if (ownOpacity <= INVISIBLE_OPACITY) return;

    zdRenderGroup* group = zdRenderGroup::GetRenderGroupForControl(control, true);
    // Another group takes over from here, so it gets the checksum and the opacity from above,
    // without the control's own share. No placement is recorded for it, which is why moves can no
    // longer be applied.
    if (group && group != _options.group) {
        renderGroups.Add(group);
        Distrust();
        group->Render(control, *this, checksum, opacity);
        return;
    }

    const std::size_t index = _placements.size();
    const int firstPiece = static_cast<int>(_pieces.size());
    checksum = zdChecksumUtil::Calculate(checksum, control.Version());
    AddGeometry(control, checksum, clip);

    control.drawnIndex = controlsRendered.Count();
    controlsRendered.Add(&control);
    occluders.Add(HitRectOf(control));
    drawCallIndices.Add(static_cast<int>(drawCallBuffers.size()) - 1);
    _placements.push_back({firstPiece, static_cast<int>(_pieces.size()), 0, clip.HasPlanes()});

    DrawChildren(control, checksum, ownOpacity, clip);
    // A control at index 3 with two drawn, childless children gets 6. The placement is looked up
    // again because the children may have made the vector reallocate.
    _placements[index].subtreeEnd = controlsRendered.Count();
}

void zdBatcher::DrawChildren(zdControl& control, std::uint32_t checksum, float opacity,
                             zdTriangleClippingRegion& clip) {
    zdPooled<zdTriangleClippingRegion> inner;
    if (control.ClipChildren() && !_options.clipsInShader) inner = zdTriangleClippingRegion::Obtain(&clip, control);
    if (control.ClipChildren() && _options.clipsInShader && !clipInfo) SetClipRegion(control);
    control.ForEachChild([&](zdControl& child) { DrawSubtree(child, checksum, opacity, inner ? *inner : clip); });
}

void zdBatcher::AddGeometry(zdControl& control, std::uint32_t checksum, zdTriangleClippingRegion& clip) {
    ForEachBuffer(control, [&](zdRenderData& buffer) {
        zdRenderData& drawCall = DrawCallFor(buffer);
        // Clipping can change the number of vertices, so no piece is recorded, and isClipped makes
        // MoveControl ask for a new pass.
        if (clip.HasPlanes()) {
            clip.PerformClipping(drawCall, control.GetBounds(), checksum, buffer);
        } else if (!clipInfo || zdRectExtensions::IsEmpty(clipInfo->ScreenRect) ||
                   zdRectExtensions::Intersects(control.GetScreenRect(), clipInfo->ScreenRect)) {
            // Recorded before the merge, while the vertex count is still the index of the first
            // new vertex. A control outside the clip rectangle gets no piece, so its move into
            // view fails the match in MoveControl.
            _pieces.push_back({&drawCall, _currentDrawCall, drawCall.Vertices.Count(), buffer.Vertices.Count()});
            drawCall.Merge(buffer);
        }
    });
}

// Normally only the current draw call is tried, so materials A, B, A make three draw calls and
// keep their order. With mergesMaterials the last A joins the first, which saves a draw call but
// draws it before B.
zdRenderData& zdBatcher::DrawCallFor(const zdRenderData& buffer) {
    // The first draw call holds the clipping control itself, so the shader must not clip it.
    const bool mustLeaveFirst = clipInfo && drawCallBuffers.size() == 1;
    if (_currentDrawCall >= 0 && !mustLeaveFirst && !buffer.Shader) {
        zdRenderData& current = *drawCallBuffers[_currentDrawCall];
        if (current.Material == buffer.Material) return current;
    }
    if (buffer.Shader) buffer.Material->SetShader(buffer.Shader);

    auto found = drawCallBuffers.end();
    if (_options.mergesMaterials) {
        found = std::ranges::find_if(drawCallBuffers,
                                     [&](const auto& other) { return other->Material == buffer.Material; });
    }
    if (found == drawCallBuffers.end()) {
        found = drawCallBuffers.insert(found, TakeSpare());
        (*found)->Material = buffer.Material;
    }
    _currentDrawCall = static_cast<int>(found - drawCallBuffers.begin());
    return **found;
}

void zdBatcher::SetClipRegion(const zdControl& control) {
    const zdMargins padding = control.GetClipPadding();
    // Clamped so that negative padding does not enlarge the region; the size is clamped as well,
    // against padding wider than the control. Padding of 10 on the left and 4 on the right moves
    // the centre 3 to the right.
    const Vec2 inset = glm::max(Vec2(padding.Horizontal(), padding.Vertical()), Vec2(0));
    clipInfo = {.Offset = Vec2(padding.left - padding.right, padding.bottom - padding.top) / 2.0f,
                .Size = glm::max(control.Size() - inset, Vec2(0)),
                .ScreenRect = control.GetScreenRect()};
}

void zdBatcher::Distrust() {
    _isTrusted = false;
    _moved.Clear();
}

void zdBatcher::NoteMove(zdControl& control) {
    if (!_isTrusted) return;
    _moved.Add(&control);
    // With that much on the move a new pass is as quick, and the list stays short while rendering is suspended.
    if (_moved.Count() > controlsRendered.Count()) Distrust();
}

bool zdBatcher::ApplyMoves(zdMeshOutput& output) {
    while (_isTrusted && !_moved.IsEmpty()) {
        const Ref<zdControl> control = _moved.Pop();
        // Distrust empties the list, which ends the loop. A picture left half moved is replaced by
        // the new pass that the false result calls for.
        if (!control || !MoveSubtree(*control, output)) Distrust();
    }
    return _isTrusted;
}

bool zdBatcher::MoveSubtree(const zdControl& root, zdMeshOutput& output) {
    const int first = root.drawnIndex;
    // The index may be left over from an earlier pass, so it counts only if the control still
    // holds that slot.
    const bool wasDrawn = first >= 0 && first < controlsRendered.Count() && controlsRendered[first] == &root;
    if (!wasDrawn) return true;

    for (int index = first; index < _placements[first].subtreeEnd; ++index) {
        if (!MoveControl(index, output)) return false;
    }
    return true;
}

bool zdBatcher::MoveControl(int index, zdMeshOutput& output) {
    const Placement& placement = _placements[index];
    zdControl* control = controlsRendered[index].Get();
    if (!control || placement.isClipped) return false;

    int next = placement.firstPiece;
    bool fits = true;
    ForEachBuffer(*control, [&](const zdRenderData& buffer) {
        // The visitor cannot stop the walk, so `fits` stays false from the first mismatch on.
        fits = fits && next < placement.endPiece && _pieces[next].vertexCount == buffer.Vertices.Count();
        if (!fits) return;
        const Piece& piece = _pieces[next++];
        const std::span vertices(piece.drawCall->Vertices.Items() + piece.firstVertex, piece.vertexCount);
        TransformPoints(buffer.Transform, buffer.Vertices, vertices.data());
        // A piece at vertex 8 of a draw call that starts at 4 begins at vertex 12 of the mesh.
        output.MoveVertices(_firstMeshVertex[piece.drawCallIndex] + piece.firstVertex, vertices);
    });
    occluders[index] = HitRectOf(*control);
    // Pieces left over mean that a buffer has gone since the pass.
    return fits && next == placement.endPiece;
}
