// An object's rectangle on a canvas, held to its parent's by two anchors. Lengths are canvas units, y up.
// The object's own transform then moves, turns and scales it, and all below it, about the pivot.
//
// A scene file seldom sets these fields. Its entry says `rect: [x, y, width, height]`, from the top left of the parent
// as that is on a screen of the reference size, and may add `pivot: [x, y]` and an `anchor`: one of the nine Alignment
// names (Center by default), or Stretch, StretchTop, StretchBottom, StretchLeft or StretchRight.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

class UiRect final : public Component {
public:
    static void Describe(TypeBuilder<UiRect>& type);

    /// Shares of the parent, from its lower left. At first they are its corners.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    /// A share of its own size.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { _anchoredPosition = position; }

    /// How much larger it is than the span of its anchors: its size, where the two are one point.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta) { _sizeDelta = delta; }

    /// On the present screen.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _sizeDelta += size - Size(); }

    /// Where it lies inside a parent that is placed so.
    UiPlacement PlaceIn(const UiPlacement& parent) const;

    /// An entry with a `rect` need not list a UiRect if it is on a canvas, or has or lies below a part of one.
    static const Type* ImpliedBy(const Object& object, const Node& entry);
    bool ReadShorthand(std::string_view key, const Node& objectEntry) override;

private:
    enum class OnScreen { Present, Reference };

    static Vec2 SizeOf(const Object* object, OnScreen screen);
    void ReadAnchor(const Node& name);

    Vec2 _anchorMin{0};
    Vec2 _anchorMax{1};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{0};
};

}  // namespace engine
