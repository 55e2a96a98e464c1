// One behaviour of an object. The engine calls the hooks below; docs/architecture.md gives their order.
// A component is live while its own switch is on and its object is active in the hierarchy.
// An exception that leaves a hook is logged, and the frame goes on.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Node;
class Object;
class Transform;
class Type;

template <class T>
class TypeBuilder;

class Component : public Tracked {
public:
    static void Describe(TypeBuilder<Component>& type);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not yet valid in the constructor.
    Object& GetObject() const { return *_object; }
    Transform& GetTransform() const;
    const Type& GetType() const { return *_type; }

    /// The component's own switch: `enabled` in content and by name.
    bool IsSwitchedOn() const { return _switchedOn; }
    void SetSwitchedOn(bool on);
    bool IsLive() const;

    /// Removes the component at the end of the frame; its object stays.
    void Destroy();
    /// Whether it, or its object, will be destroyed at the end of this frame.
    bool IsDoomed() const;

    /// Runs the routine up to its first wait; on an inactive object, does nothing. The routine survives the switch,
    /// and ends when the object is deactivated or the component destroyed.
    RoutineId StartRoutine(Routine routine);
    /// A routine that stops itself goes on to its next wait and no further.
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRunning(RoutineId id) const;

    /// For each key of the object's entry in a content file that the loader does not know itself, such as `rect`.
    /// All fields of the file are set by then, and the parents have had their turn. Returns whether it knew the key.
    virtual bool ReadShorthand(std::string_view /*key*/, const Node& /*objectEntry*/) { return false; }
    /// Once everything of its file, or of its copy, is in place: before any hook below, and on templates too.
    /// The place to check authored values; what it throws is logged with the file and the line.
    virtual void OnLoaded() {}

    /// Once, when its object is first active, even if its switch is off.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, after everything made along with it has been created and before its first frame step.
    virtual void OnFirstActivation() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    /// Only if it was created. Everything destroyed along with it is still there.
    virtual void OnDestroyed() {}

    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Lifecycle;
    friend class Object;
    friend class ObjectBuilder;
    friend class RoutineRunner;

    Object* _object = nullptr;
    const Type* _type = nullptr;
    bool _switchedOn = true;
    bool _created = false;
    bool _enabled = false;  // OnEnabled was called more recently than OnDisabled
    bool _activated = false;
    bool _doomed = false;
    int _routineCount = 0;
};

/// "Parent/Child (TypeName)", for the log.
std::string Whereabouts(const Component& component);

}  // namespace engine
