/*
 * Makes the object of a new control or copies a prefab's, and leaves it on the host's layer either
 * way.
 */
#include "kit/core/control/ControlFactory.h"

#include <fmt/core.h>

using engine::Object;

zdControl& CreateControlBelow(Object& host, const engine::Type& controlType, engine::Vec3 localPosition) {
    // Checked before the object exists, so that a wrong type leaves no empty child behind and the
    // cast at the end holds.
    if (!controlType.IsKindOf(engine::TypeOf<zdControl>())) {
        throw engine::CastError(fmt::format("Type {} does not inherit from zdControl", controlType.name));
    }
    Object& object = Object::Create(controlType.name, &host);
    object.SetLayer(host.GetLayer());
    object.GetTransform().SetLocalPosition(localPosition);
    return static_cast<zdControl&>(object.Add(controlType));
}

zdControl& CopyControlBelow(Object& host, const Object& prefab) {
    const zdControl* original = prefab.Find<zdControl>();
    if (!original) throw engine::CastError(fmt::format("{} carries no control", prefab.Path()));

    zdControl& copy = engine::CopyOf(*original, &host);
    copy.GetObject().SetLayer(host.GetLayer());
    return copy;
}
