// The root of a screen of the standard interface. It covers the whole window, scales what is below it from a reference
// size, and draws it in the order of the hierarchy.
//
// Canvases and cameras share one order of depth, which is how this layer and the kit's screens are stacked: at its
// default depth a canvas lies over all cameras.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/View.h"
#include "engine/ui/UiPainter.h"

namespace engine {

class UiElement;

class Canvas final : public View {
public:
    static constexpr float DEFAULT_DEPTH = 100;
    static inline const Vec2 DEFAULT_REFERENCE_SIZE{1920, 1080};

    static void Describe(TypeBuilder<Canvas>& type);

    Canvas() { SetDepth(DEFAULT_DEPTH); }

    Vec2 ReferenceSize() const { return _referenceSize; }

    /// 0 scales the reference width to the screen's, 1 the height. Without one, all of the reference size fits.
    std::optional<float> Match() const { return _match; }
    void SetMatch(float match) { _match = match; }

    /// Pixels to one unit.
    float Scale() const;
    /// The screen, in units.
    Vec2 Size() const;

    /// Where an object is now; none outside a live canvas.
    static std::optional<UiPlacement> PlacementOf(const Object& object);
    /// The top-most element that blocks a pointer there, on any canvas, as they were last drawn.
    static UiElement* ElementAt(Vec2 screenPoint);

    void Compose(DrawList& list) override;

private:
    struct Blocker {
        Ref<UiElement> element;
        UiPlacement placement;
    };

    UiPlacement RootPlacement() const;
    void PaintAll();
    void Paint(const Object& object, UiPlacement placement);
    UiElement* OwnElementAt(Vec2 screenPoint);

    Vec2 _referenceSize = DEFAULT_REFERENCE_SIZE;
    std::optional<float> _match;
    UiPainter _painter;
    std::vector<Blocker> _blockers;  // the lowest first
    bool _hasPainted = false;
};

}  // namespace engine
