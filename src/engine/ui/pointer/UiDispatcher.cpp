/*
 * Counts itself in the router while enabled; the two calls must stay paired.
 */
#include "engine/ui/pointer/UiDispatcher.h"

#include "engine/ui/pointer/PointerRouter.h"

namespace engine {

void UiDispatcher::OnEnabled() {
    Service<PointerRouter>().CountDispatchers(+1);
}

void UiDispatcher::OnDisabled() {
    Service<PointerRouter>().CountDispatchers(-1);
}

}  // namespace engine
