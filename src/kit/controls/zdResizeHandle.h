// A corner or edge grip that resizes its parent control with the pointer, between the parent's minimum and maximum
// size, and leaves it on whole pixels when let go.
#pragma once

#include <string>

#include "kit/core/zdControl.h"

class zdAtlas;

class zdResizeHandle : public zdControl {
public:
    enum class ResizeEdge { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };

    static void Describe(engine::TypeBuilder<zdResizeHandle>& type);

    zdAtlas* Atlas() const;
    void SetAtlas(zdAtlas* value);
    const std::string& BackgroundSprite() const { return backgroundSprite; }
    void SetBackgroundSprite(const std::string& value) { Change(backgroundSprite, value); }
    ResizeEdge Edges() const { return edges; }
    void SetEdges(ResizeEdge value) { edges = value; }

    void OnMouseDown(zdMouseEventArgs& args) override;
    void OnMouseMove(zdMouseEventArgs& args) override;
    void OnMouseUp(zdMouseEventArgs& args) override;
    void OnFirstActivation() override;

protected:
    void OnRebuildRenderData() override;

private:
    bool Moves(ResizeEdge edge) const { return (static_cast<int>(edges) & static_cast<int>(edge)) != 0; }

    mutable engine::Ref<zdAtlas> atlas;
    std::string backgroundSprite;
    ResizeEdge edges = static_cast<ResizeEdge>(10);  // right and bottom
    engine::Vec3 mouseAnchorPos{0};
    engine::Vec3 startPosition{0};  // pixels, y down
    engine::Vec2 startSize{0};
    engine::Vec2 minEdgePos{0}, maxEdgePos{0};  // the ranges of the moving edges: x from min to max, y likewise
};

inline engine::EnumNames NamesOf(zdResizeHandle::ResizeEdge) {
    return {"None", "Left", "Right", {"Top", 4}, {"Bottom", 8}};
}
