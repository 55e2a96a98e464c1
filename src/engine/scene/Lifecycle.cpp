/*
 * Keeps the scene's tree in step with the hooks that its components are due. A changed flag or
 * parent first settles which objects are active; Reconcile then compares each affected component
 * with what it was last told and calls the hooks that are missing. Enabling a component for the
 * first time only queues it, and RunFirstActivations later enters it into the step lists. Doom
 * queues as well, and DestroyDoomed does the removal; it must not run inside a step, as the step
 * lists hold plain pointers.
 */
#include "engine/scene/Lifecycle.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/reflection/Type.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"

namespace engine {

void LogFailure(const Component& component, const std::exception& failure) {
    Log::Error("{}: {}", Whereabouts(component), failure.what());
}

void Lifecycle::Enter(const std::vector<Object*>& objects, Object* parent) {
    std::vector<Ref<Component>> affected;
    for (Object* object : objects) {
        Place(*object, parent);
        UpdateActivity(*object, affected);
    }
    for (const Ref<Component>& component : affected) Reconcile(*component);
}

// Runs no hook and leaves the activity as it was, so the caller must reconcile the object
// afterwards, as Object::SetParent does.
void Lifecycle::Move(Object& object, Object* parent) {
    if (object._isTopLevel) std::erase(_topLevel, &object);
    object.Unlink();
    Place(object, parent);
}

void Lifecycle::Place(Object& object, Object* parent) {
    object.Link(parent);
    object._isTopLevel = !parent;
    if (!parent) _topLevel.push_back(&object);
}

void Lifecycle::UpdateActivity(Object& object, std::vector<Ref<Component>>& affected) {
    // An object with neither a parent nor a place at the top is a template's root, so nothing in a
    // template becomes active.
    const bool active = object._active && (object._parent ? object._parent->_activeInScene : object._isTopLevel);
    // What lies below depends on this object only through this flag, so an unchanged flag ends the
    // descent.
    if (active == object._activeInScene) return;

    object._activeInScene = active;
    for (const auto& component : object._components) affected.emplace_back(component.get());
    for (Object* child : object._children) UpdateActivity(*child, affected);
}

void Lifecycle::Reconcile(Object& object) {
    // A hook called from the loop below may switch another object and come back here. The outer
    // call then still walks list 0 while the inner one fills list 1, and growing a deque at its
    // end leaves the outer reference valid.
    if (_reconcileDepth == _affected.size()) _affected.emplace_back();
    std::vector<Ref<Component>>& affected = _affected[_reconcileDepth];
    struct Deeper {
        std::size_t& depth;
        std::vector<Ref<Component>>& list;
        ~Deeper() {
            list.clear();
            --depth;
        }
    } deeper{++_reconcileDepth, affected};

    UpdateActivity(object, affected);
    for (const Ref<Component>& component : affected) {
        // Routines end with the object's activity, before OnDisabled is called; the component's
        // own switch does not stop them.
        if (!component->_object->_activeInScene) component->StopAllRoutines();
        Reconcile(*component);
    }
}

void Lifecycle::Reconcile(Component& component) {
    if (!component._created && component._object->_activeInScene) {
        // Set before the hook, so that a hook that leads back here does not get OnCreated called
        // again.
        component._created = true;
        Guarded(component, &Component::OnCreated);
    }
    // A hook may flip the switch again, and that call then does its own reconciling.
    const bool live = component.IsLive();
    if (live == component._enabled) return;

    component._enabled = live;
    // Switching off and on before the first activation queues the component twice;
    // RunFirstActivations skips the second entry because `_activated` is set by then.
    if (live && !component._activated) _awaitingActivation.emplace_back(&component);
    Guarded(component, live ? &Component::OnEnabled : &Component::OnDisabled);
}

void Lifecycle::Doom(Object& object) {
    if (!std::exchange(object._doomed, true)) _doomedObjects.emplace_back(&object);
}

void Lifecycle::Doom(Component& component) {
    if (!std::exchange(component._doomed, true)) _doomedComponents.emplace_back(&component);
}

void Lifecycle::RunFirstActivations() {
    // Goes by index because a hook may enable further components, which grows the list; those get
    // their turn in this same pass. One that is switched off by now is dropped, and queued again
    // when it is next enabled.
    for (size_t i = 0; i < _awaitingActivation.size(); ++i) {
        Component* component = _awaitingActivation[i].Get();
        if (!component || !component->_enabled || component->_activated || component->IsDoomed()) continue;

        component->_activated = true;
        if (component->_type->hasFrameStep) _frameSteppers.push_back(component);
        if (component->_type->hasLateStep) _lateSteppers.push_back(component);
        Guarded(*component, &Component::OnFirstActivation);
    }
    _awaitingActivation.clear();
}

void Lifecycle::RunFrameSteps() {
    RunSteps(_frameSteppers, &Component::OnFrame);
}

void Lifecycle::RunLateSteps() {
    RunSteps(_lateSteppers, &Component::OnLateFrame);
}

void Lifecycle::RunSteps(const std::vector<Component*>& components, void (Component::*step)()) {
    for (Component* component : components) {
        if (component->_enabled) Guarded(*component, step);
    }
}

void Lifecycle::DestroyDoomed() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        // The queues are emptied before the work starts, so whatever a hook dooms meanwhile lands
        // in the fresh ones and is handled by the next turn.
        Destroy(std::exchange(_doomedObjects, {}), std::exchange(_doomedComponents, {}));
    }
}

void Lifecycle::DestroyScene() {
    // Repeated, because a dying component may leave a new object behind.
    const auto doomAll = [this] {
        for (Object* object : _topLevel) {
            if (!object->_keptAcrossScenes) Doom(*object);
        }
        return !_doomedObjects.empty();
    };
    while (doomAll()) DestroyDoomed();
}

void Lifecycle::DestroyEverything() {
    while (!_topLevel.empty()) {
        DestroyScene();
        // Kept objects thus outlive the others by one round, and the next round takes them too.
        for (Object* object : _topLevel) object->_keptAcrossScenes = false;
    }
}

// Works in phases over the whole batch: everything is switched off, then told of its destruction,
// then taken out of the step lists, and only then freed. The list of components is a copy because
// those of the doomed objects are added to it.
void Lifecycle::Destroy(const std::vector<Ref<Object>>& objects, std::vector<Ref<Component>> components) {
    for (const Ref<Component>& component : components) {
        if (component) component->SetSwitchedOn(false);
    }
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(false);
    }

    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        for (Component* component : object->FindAllBelow<Component>(Search::IncludeInactive)) {
            components.emplace_back(component);
        }
    }
    for (const Ref<Component>& component : components) {
        if (!component) continue;
        // Clearing these keeps one that is listed twice from being told twice, and marks it for the sweep below.
        component->_activated = component->_switchedOn = false;
        if (std::exchange(component->_created, false)) Guarded(*component, &Component::OnDestroyed);
        component->StopAllRoutines();
    }

    // Whatever is in the step lists was activated on entry, so a cleared flag can only mean that
    // the loop above has cleared it.
    const auto isDestroyed = [](const Component* component) { return !component->_activated; };
    std::erase_if(_frameSteppers, isDestroyed);
    std::erase_if(_lateSteppers, isDestroyed);

    for (const Ref<Object>& object : objects) {
        // Skips an object that has already gone along with a doomed ancestor earlier in the list.
        if (!object) continue;
        std::erase(_topLevel, object.Get());
        object->Unlink();
        Free(*object);
    }
    for (const Ref<Component>& component : components) {
        if (!component) continue;
        const Component* target = component.Get();
        std::erase_if(component->_object->_components, [&](const auto& each) { return each.get() == target; });
        ++Object::treeGeneration;
    }
}

void Lifecycle::Free(Object& object) {
    delete &object;
}

void Lifecycle::Notify(const std::function<void(Component&)>& call) {
    for (Component* component : Scene::FindAll<Component>()) {
        if (component->_created) Guarded(*component, call);
    }
}

}  // namespace engine
