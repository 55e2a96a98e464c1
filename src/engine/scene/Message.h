// Calls by name, for senders that do not know who listens. Only methods that a type describes can be reached.
#pragma once

#include <array>
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"

namespace engine {

/// Calls the method of that name that accepts the arguments, or else one without parameters. Returns whether there was
/// one. A routine that it returns is started on the component.
bool CallByName(Component& component, std::string_view name, Arguments arguments = {});

/// CallByName on every component of an active object, switched on or not. Returns whether any had the method.
bool SendArguments(Object& object, std::string_view name, Arguments arguments);

template <class... Args>
bool Send(Object& object, std::string_view name, Args&&... args) {
    const std::array<Value, sizeof...(Args)> values{ToValue(std::forward<Args>(args))...};
    return SendArguments(object, name, values);
}

}  // namespace engine
