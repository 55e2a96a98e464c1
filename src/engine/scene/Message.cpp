#include "engine/scene/Message.h"

namespace engine {

bool CallByName(Component& component, std::string_view name, Arguments arguments) {
    const Member* method = component.GetType().FindMethod(name, arguments);
    if (method) method->Call(InstanceOf(component), arguments.first(method->parameters.size()));
    return method != nullptr;
}

bool SendArguments(Object& object, std::string_view name, Arguments arguments) {
    if (!object.IsActiveInScene()) return false;
    bool received = false;
    // Those that a receiver adds are not called; none is removed before the frame ends.
    const size_t count = object.Components().size();
    for (size_t i = 0; i < count; ++i) received |= CallByName(*object.Components()[i], name, arguments);
    return received;
}

}  // namespace engine
