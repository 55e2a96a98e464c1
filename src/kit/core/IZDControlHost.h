// Whatever can hold controls: another control, or the manager at the root of a screen.
#pragma once

#include "engine/scene/Object.h"

class zdControl;

class IZDControlHost {
public:
    /// Makes a control on a new child object, in front of its siblings.
    template <class T>
    T& AddControl() {
        return static_cast<T&>(AddControl(engine::TypeOf<T>()));
    }
    /// Throws CastError for a type that is no control.
    virtual zdControl& AddControl(const engine::Type& controlType) = 0;

    /// Takes over a control that exists already.
    virtual void AddControl(zdControl& child) = 0;

    /// Adds a copy of an object, in front of its siblings. Throws CastError unless the object carries a control.
    virtual zdControl& AddPrefab(const engine::Object& prefab) = 0;

protected:
    ~IZDControlHost() = default;
};
