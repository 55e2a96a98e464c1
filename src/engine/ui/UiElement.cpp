/*
 * Keeps no rectangle or placement of its own: each call looks up the object's UiRect or has Canvas
 * work out the placement.
 */
#include "engine/ui/UiElement.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace engine {

UiRect& UiElement::GetRect() const {
    if (UiRect* rect = GetObject().Find<UiRect>()) return *rect;
    return GetObject().Add<UiRect>();
}

std::optional<UiPlacement> UiElement::FindPlacement() const {
    return Canvas::PlacementOf(GetObject());
}

}  // namespace engine
