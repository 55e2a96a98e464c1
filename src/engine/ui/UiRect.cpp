/*
 * Works out how large a rectangle is and where it lies from its anchors, pivot and offsets.
 * ReadShorthand turns a scene entry's top-left rectangle into those fields, against the reference
 * size, and PlaceIn later applies them to whatever size the parent then has. SizeOf serves both
 * the reference and the present screen by walking up the parents until a size is known.
 */
#include "engine/ui/UiRect.h"

#include "engine/content/Node.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiElement.h"

namespace engine {
namespace {

struct StretchedAnchor {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// In StretchTop both corners have y 1, so the span has no height and _sizeDelta alone gives it;
// the other edges work alike.
const std::array<StretchedAnchor, 5> STRETCHED_ANCHORS{{
    {"Stretch", {0, 0}, {1, 1}},
    {"StretchTop", {0, 1}, {1, 1}},
    {"StretchBottom", {0, 0}, {1, 0}},
    {"StretchLeft", {0, 0}, {0, 1}},
    {"StretchRight", {1, 0}, {1, 1}},
}};

}  // namespace

void UiRect::Describe(TypeBuilder<UiRect>& type) {
    type.Field("anchorMin", &UiRect::_anchorMin)
        .Field("anchorMax", &UiRect::_anchorMax)
        .Field("pivot", &UiRect::_pivot)
        .Field("anchoredPosition", &UiRect::_anchoredPosition)
        .Field("sizeDelta", &UiRect::_sizeDelta)
        .Property("Size", &UiRect::Size, &UiRect::SetSize);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
}

Vec2 UiRect::Size() const {
    return SizeOf(&GetObject(), OnScreen::Present);
}

Vec2 UiRect::SizeOf(const Object* object, OnScreen screen) {
    if (!object) return Canvas::DEFAULT_REFERENCE_SIZE;
    if (const Canvas* canvas = object->Find<Canvas>()) {
        return screen == OnScreen::Present ? canvas->Size() : canvas->ReferenceSize();
    }
    const UiRect* rect = object->Find<UiRect>();
    // Anchors in one point span nothing, so the parent's size is not needed and the walk ends
    // here.
    if (rect && rect->_anchorMin == rect->_anchorMax) return rect->_sizeDelta;
    const Vec2 parentSize = SizeOf(object->Parent(), screen);
    return rect ? parentSize * (rect->_anchorMax - rect->_anchorMin) + rect->_sizeDelta : parentSize;
}

UiPlacement UiRect::PlaceIn(const UiPlacement& parent) const {
    const Rect& room = parent.local;
    const float spanX = room.width * (_anchorMax.x - _anchorMin.x);
    const float spanY = room.height * (_anchorMax.y - _anchorMin.y);
    const float width = spanX + _sizeDelta.x;
    const float height = spanY + _sizeDelta.y;

    // The copy keeps the parent's axes, clip and canvas scale; only the rectangle and its pivot's
    // screen point change.
    UiPlacement placement = parent;
    placement.local = {-width * _pivot.x, -height * _pivot.y, width, height};
    placement.origin = parent.ToScreen({room.x + room.width * _anchorMin.x + spanX * _pivot.x + _anchoredPosition.x,
                                        room.y + room.height * _anchorMin.y + spanY * _pivot.y + _anchoredPosition.y});
    return placement;
}

const Type* UiRect::ImpliedBy(const Object& object, const Node& entry) {
    if (!entry.Find("rect") || object.Find<UiRect>()) return nullptr;
    const bool isOurs = object.FindAbove<UiElement>() || object.FindAbove<UiRect>() || object.FindAbove<Canvas>();
    return isOurs ? &TypeOf<UiRect>() : nullptr;
}

// Each of the three keys reads the whole set again, so their order in the entry does not matter.
// The parents must have their rectangles first, as their sizes enter the sums.
bool UiRect::ReadShorthand(std::string_view key, const Node& objectEntry) {
    if (key != "rect" && key != "anchor" && key != "pivot") return false;
    const Rect area = objectEntry["rect"].AsRect();
    if (const Node* pivot = objectEntry.Find("pivot")) _pivot = pivot->AsVec2();
    _anchorMin = _anchorMax = ShareOf(Alignment::Center);
    if (const Node* anchor = objectEntry.Find("anchor")) ReadAnchor(*anchor);

    const Vec2 parentSize = SizeOf(GetObject().Parent(), OnScreen::Reference);
    const Vec2 span = parentSize * (_anchorMax - _anchorMin);
    // The entry measures y down from the parent's top, the fields up from its bottom. With a
    // parent of 800 by 600, a rect of [10, 20, 100, 50] and Stretch, the lower left is (10, 530),
    // _sizeDelta is (-700, -550) and, for a central pivot, _anchoredPosition is (-340, 255).
    const Vec2 lowerLeft{area.x, parentSize.y - area.y - area.height};
    _sizeDelta = area.Size() - span;
    _anchoredPosition = lowerLeft + area.Size() * _pivot - (parentSize * _anchorMin + span * _pivot);
    return true;
}

void UiRect::ReadAnchor(const Node& name) {
    if (const std::optional<Alignment> point = ParseEnum<Alignment>(name.AsText())) {
        return SetAnchors(ShareOf(*point), ShareOf(*point));
    }
    for (const StretchedAnchor& anchor : STRETCHED_ANCHORS) {
        if (anchor.name == name.AsText()) return SetAnchors(anchor.min, anchor.max);
    }
    name.Fail("expected an anchor such as TopLeft, Center, Bottom, Stretch or StretchTop");
}

}  // namespace engine
