// A controller that others look up and remember. It raises onDestroy from its OnDestroyed, so that they let go of it.
#pragma once

#include "engine/core/Event.h"

class IDestroyable {
public:
    engine::Event<> onDestroy;

protected:
    ~IDestroyable() = default;
};
