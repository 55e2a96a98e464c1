// The engine's own bookkeeping of the scene: which objects are at the top, who is due for which hook, who is doomed.
// Game code goes through Object, Component and Scene instead.
#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

void LogFailure(const Component& component, const std::exception& failure);

/// Calls into a component, logging what it throws.
template <class Call>
void Guarded(Component& component, Call&& call) {
    try {
        std::invoke(call, component);
    } catch (const std::exception& failure) {
        LogFailure(component, failure);
    }
}

class Lifecycle {
public:
    const std::vector<Object*>& TopLevel() const { return _topLevel; }

    /// Puts unlinked objects into the scene under `parent`, or at the top. All are findable before the first hook runs.
    void Enter(const std::vector<Object*>& objects, Object* parent);
    void Move(Object& object, Object* parent);

    /// Calls whichever hooks are due after a flag or a switch changed.
    void Reconcile(Object& object);
    void Reconcile(Component& component);

    void Doom(Object& object);
    void Doom(Component& component);

    void RunFirstActivations();
    void RunFrameSteps();
    void RunLateSteps();
    void DestroyDoomed();
    void DestroyScene();
    void DestroyEverything();

    /// Calls every created component on an active object.
    void Notify(const std::function<void(Component&)>& call);

    /// Frees a tree without any hook.
    static void Free(Object& object);

private:
    void Place(Object& object, Object* parent);
    void RunSteps(const std::vector<Component*>& components, void (Component::*step)());
    void Destroy(const std::vector<Ref<Object>>& objects, std::vector<Ref<Component>> components);

    static void UpdateActivity(Object& object, std::vector<Ref<Component>>& affected);

    std::vector<Object*> _topLevel;
    std::vector<Ref<Component>> _awaitingActivation;
    // Both in order of first activation. Components leave only between steps, when they are destroyed.
    std::vector<Component*> _frameSteppers;
    std::vector<Component*> _lateSteppers;
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    // What a switch affects, one list for each depth of switches that hooks make inside others, kept so that an
    // object switched on and off over and over allocates nothing.
    std::deque<std::vector<Ref<Component>>> _affected;
    std::size_t _reconcileDepth = 0;
};

}  // namespace engine
