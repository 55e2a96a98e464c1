/*
 * Walks the object tree below a canvas and turns rectangles and transforms into placements on the
 * screen. Compose paints that tree into the painter and submits it, and the same walk records the
 * elements that block pointers. ElementAt searches those records from the top down, so it answers
 * for what was last painted. PlacementOf climbs from one object to its canvas and computes afresh
 * with the same steps as Paint, so the two have to change together.
 */
#include "engine/ui/Canvas.h"

#include <ranges>

#include "engine/platform/Screen.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

/// Object::Find for a final class, without its dynamic casts: this runs for every object in every frame.
template <class T>
const T* FindExactly(const Object& object) {
    const Type& type = TypeOf<T>();
    for (const auto& component : object.Components()) {
        if (&component->GetType() == &type) return static_cast<const T*>(component.get());
    }
    return nullptr;
}

template <class Visit>
void ForLiveElements(const Object& object, Visit visit) {
    const auto& components = object.Components();
    for (std::size_t i = 1; i < components.size(); ++i) {  // the first is the transform
        auto* element = dynamic_cast<UiElement*>(components[i].get());
        if (element && element->IsSwitchedOn()) visit(*element);
    }
}

UiPlacement PlaceChild(const Object& child, const UiPlacement& parent) {
    static const UiRect filling;
    const UiRect* rect = FindExactly<UiRect>(child);
    UiPlacement placement = (rect ? *rect : filling).PlaceIn(parent);

    const Transform& transform = child.GetTransform();
    const Vec3 scale = transform.LocalScale();
    const Quat turn = transform.LocalRotation();
    // The first two columns of the rotation's matrix, flattened onto the screen.
    const Vec2 right{1 - 2 * (turn.y * turn.y + turn.z * turn.z), 2 * (turn.x * turn.y + turn.w * turn.z)};
    // For a quarter turn about z, z and w are about 0.707, so right is (0, 1) and up is (-1, 0):
    // the child's x axis runs along the parent's y axis.
    const Vec2 up{2 * (turn.x * turn.y - turn.w * turn.z), 1 - 2 * (turn.x * turn.x + turn.z * turn.z)};
    // Has to come before the axes are replaced, or the offset would be turned and scaled by the
    // child's own transform.
    placement.origin = placement.ToScreen(transform.LocalPosition());
    placement.xAxis = (parent.xAxis * right.x + parent.yAxis * right.y) * scale.x;
    placement.yAxis = (parent.xAxis * up.x + parent.yAxis * up.y) * scale.y;
    return placement;
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<View>()
        .Field("referenceSize", &Canvas::_referenceSize)
        .Field("match", &Canvas::_match)
        .Property("Scale", &Canvas::Scale);
}

float Canvas::Scale() const {
    const Vec2 ratio = Screen::Size() / glm::max(_referenceSize, 1.0f);
    if (!_match) return std::min(ratio.x, ratio.y);
    // Blending logarithms balances opposite ratios: 2 and 0.5 at a match of 0.5 give 1, where a
    // plain average would give 1.25.
    return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), *_match));
}

Vec2 Canvas::Size() const {
    return Screen::Size() / Scale();
}

UiPlacement Canvas::RootPlacement() const {
    const float scale = Scale();
    return {.local = Rect::Between(-Size() / 2.0f, Size() / 2.0f),
            .origin = Screen::Size() / 2.0f,
            .xAxis = {scale, 0},
            .yAxis = {0, scale},
            .clip = Rect::Between({0, 0}, Screen::Size()),
            .canvasScale = scale};
}

std::optional<UiPlacement> Canvas::PlacementOf(const Object& object) {
    // The nearest canvas ends the climb, even when it is not live: one further up is not asked.
    if (const Canvas* canvas = FindExactly<Canvas>(object)) {
        return canvas->IsLive() ? std::optional(canvas->RootPlacement()) : std::nullopt;
    }
    std::optional<UiPlacement> parent = object.Parent() ? PlacementOf(*object.Parent()) : std::nullopt;
    if (!parent) return {};
    ForLiveElements(*object.Parent(), [&](const UiElement& element) { element.ShapeChildren(*parent); });
    return PlaceChild(object, *parent);
}

UiElement* Canvas::ElementAt(Vec2 screenPoint) {
    const std::span<View* const> views = Service<Renderer>().ViewsByDepth();
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        auto* canvas = dynamic_cast<Canvas*>(*view);
        if (UiElement* element = canvas ? canvas->OwnElementAt(screenPoint) : nullptr) return element;
    }
    return nullptr;
}

UiElement* Canvas::OwnElementAt(Vec2 screenPoint) {
    if (!_hasPainted) PaintAll();
    for (auto blocker = _blockers.rbegin(); blocker != _blockers.rend(); ++blocker) {
        const auto& [element, placement] = *blocker;
        // The record can be older than the element's state, so an element that has since gone or
        // is no longer live lets the pointer through to the next.
        if (placement.Contains(screenPoint) && element && element->IsLive()) return element.Get();
    }
    return nullptr;
}

void Canvas::Compose(DrawList& list) {
    PaintAll();
    _painter.Submit(list);
}

void Canvas::PaintAll() {
    _hasPainted = true;
    _painter.PaintFrame([this] {
        _blockers.clear();
        Paint(GetObject(), RootPlacement());
    });
}

void Canvas::Paint(const Object& object, UiPlacement placement) {
    // Elements paint in the object's own placement and shape only this copy, so a shift or a
    // narrower clip reaches the children but not the object's own graphics.
    UiPlacement room = placement;
    ForLiveElements(object, [&](UiElement& element) {
        element.Paint(_painter, placement);
        if (element.BlocksPointer()) _blockers.push_back({&element, placement});
        element.ShapeChildren(room);
    });
    for (const Object* child : object.Children()) {
        // A canvas further down is a view with a root placement and blockers of its own, so its
        // whole branch is left to it.
        if (child->IsActive() && !FindExactly<Canvas>(*child)) Paint(*child, PlaceChild(*child, room));
    }
}

}  // namespace engine
