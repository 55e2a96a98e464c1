/*
 * Asks the router where a tap would reach this element's object.
 */
#include "engine/ui/pointer/UiArea.h"

#include "engine/ui/pointer/PointerRouter.h"

namespace engine {

std::optional<Rect> UiArea::GetTapArea() {
    return Service<PointerRouter>().TapAreaOf(*this);
}

}  // namespace engine
