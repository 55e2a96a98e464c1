// The base of everything that takes up a rectangle on a canvas. Its rectangle is the UiRect of its object; without
// one, it fills its parent's.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

class UiPainter;
class UiRect;

class UiElement : public Component {
public:
    /// Its object's rectangle, which is added, filling the parent, if there is none yet.
    UiRect& GetRect() const;

    /// Where it is now; none outside a live canvas.
    std::optional<UiPlacement> FindPlacement() const;

    // The canvas calls these for each live element: parents first, siblings in order, so later ones lie on top.
    virtual void Paint(UiPainter& /*painter*/, const UiPlacement& /*placement*/) {}
    /// Whether a pointer stops at its rectangle instead of reaching what lies beneath.
    virtual bool BlocksPointer() const { return false; }
    /// Changes what the children are placed in: moves it, or narrows its clip.
    virtual void ShapeChildren(UiPlacement& /*placement*/) const {}
};

}  // namespace engine
