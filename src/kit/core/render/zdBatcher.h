// Walks a tree of controls back to front and collects their geometry into as few draw calls as their order allows,
// along with the rectangle in which each can be hit. Every manager and every render group has one.
//
// It remembers where each control's vertices went. When controls have only moved since, it can move just those
// vertices instead of walking the tree again.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "kit/core/render/zdTriangleClippingRegion.h"
#include "kit/core/zdControl.h"

class zdMeshOutput;
class zdRenderGroup;

class zdBatcher {
public:
    struct Options {
        const zdRenderGroup* group = nullptr;  // the one that this batcher draws for, if any
        bool mergesMaterials = false;
        bool clipsInShader = false;
    };

    /// The outermost clipping control of a pass that clips in the shader, in pixels.
    struct ClipRegionInfo {
        engine::Vec2 Offset;  // from the control's centre, y up
        engine::Vec2 Size;
        engine::Rect ScreenRect;
    };

    // A pass

    zdBatcher();

    void Begin(const Options& options);
    /// Adds a control and its descendants. The checksum and the opacity are those of whatever lies above it.
    void Draw(zdControl& control, std::uint32_t checksum, float opacity);
    /// Drops the draw calls that everything was clipped from.
    void End();
    /// Forgets the last pass and gives its buffers back.
    void Clear();

    /// Appends the hit rectangles and the controls of another batcher's last pass.
    void AddHitZones(const zdBatcher& other);

    // What it found

    std::span<const zdPooled<zdRenderData>> DrawCalls() const { return drawCallBuffers; }
    const zdControlList& ControlsRendered() const { return controlsRendered; }
    /// One for each control, in screen pixels from the upper left; empty for those that are not interactive.
    const zdList<engine::Rect>& Occluders() const { return occluders; }
    const zdList<int>& DrawCallIndices() const { return drawCallIndices; }
    const zdList<engine::Ref<zdRenderGroup>>& RenderGroups() const { return renderGroups; }
    const std::optional<ClipRegionInfo>& ShaderClipRegion() const { return clipInfo; }

    // Between passes

    /// Notes that the last pass is out of date in more than the places of controls.
    void Distrust();
    void NoteMove(zdControl& control);
    /// Brings the last pass and its picture up to date with the noted moves. Returns false when that takes a new pass.
    bool ApplyMoves(zdMeshOutput& output);

private:
    /// Where one buffer of a control went.
    struct Piece {
        zdRenderData* drawCall;
        int drawCallIndex;
        int firstVertex, vertexCount;
    };

    struct Placement {
        int firstPiece, endPiece;
        int subtreeEnd;  // the index of the first control after its descendants
        bool isClipped;
    };

    void DrawSubtree(zdControl& control, std::uint32_t checksum, float opacity, zdTriangleClippingRegion& clip);
    void DrawChildren(zdControl& control, std::uint32_t checksum, float opacity, zdTriangleClippingRegion& clip);
    void AddGeometry(zdControl& control, std::uint32_t checksum, zdTriangleClippingRegion& clip);
    zdRenderData& DrawCallFor(const zdRenderData& buffer);
    void KeepSpare(zdPooled<zdRenderData> drawCall);
    zdPooled<zdRenderData> TakeSpare();
    void SetClipRegion(const zdControl& control);
    bool MoveSubtree(const zdControl& root, zdMeshOutput& output);
    bool MoveControl(int index, zdMeshOutput& output);

    /// Visits the buffers of a control that can be drawn, rebuilding them if need be.
    static void ForEachBuffer(zdControl& control, auto&& visit);

    Options _options;
    std::vector<zdPooled<zdRenderData>> drawCallBuffers;
    // Emptied draw calls that keep their storage for the next pass, which would otherwise take new ones from a
    // pool that lets go of what is over its limit, so that redrawing a large screen allocates nothing.
    std::vector<zdPooled<zdRenderData>> _spareDrawCalls;
    int _currentDrawCall = -1;
    zdControlList controlsRendered;
    zdList<engine::Rect> occluders{256};
    zdList<int> drawCallIndices;
    zdList<engine::Ref<zdRenderGroup>> renderGroups;
    std::optional<ClipRegionInfo> clipInfo;

    std::vector<Placement> _placements;  // one for each control that this batcher drew itself
    std::vector<Piece> _pieces;
    std::vector<int> _firstMeshVertex;  // of each draw call that was begun
    zdControlList _moved;
    bool _isTrusted = false;
};
