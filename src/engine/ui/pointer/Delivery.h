// How pointer events find their handlers.
#pragma once

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace engine {

/// The nearest object, from `object` upwards, with a live component that is one of the handlers.
template <class... Handlers>
Object* FindReceiver(Object* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if ((dynamic_cast<Handlers*>(component.get()) || ...) && component->IsLive()) return object;
        }
    }
    return nullptr;
}

/// Calls every live handler on the object, if there is one. What a handler throws is logged.
template <class Handler, class Parameter, class Argument>
void Deliver(Object* object, void (Handler::*method)(Parameter), const Argument& argument) {
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (!handler || !component.IsLive()) continue;
        try {
            (handler->*method)(argument);
        } catch (const std::exception& error) {
            Log::Error("{}: {}", Whereabouts(component), error.what());
        }
    }
}

}  // namespace engine
