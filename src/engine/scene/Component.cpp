/*
 * Passes a component's requests on to the services that carry them out: switching and destruction
 * go to Lifecycle, routines to RoutineRunner. The flags and the routine count stay in the
 * component, so a component without routines answers or returns without asking the runner.
 * Liveness is worked out anew on each call from the switch and the object's activity.
 */
#include "engine/scene/Component.h"

#include <fmt/core.h>

#include "engine/core/Service.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineRunner.h"

namespace engine {

void Component::Describe(TypeBuilder<Component>& type) {
    type.Property("enabled", &Component::IsSwitchedOn, &Component::SetSwitchedOn)
        .Property("Object", &Component::GetObject);
}

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

void Component::SetSwitchedOn(bool on) {
    _switchedOn = on;
    // Before creation only the flag is stored; Lifecycle reads it when it first reconciles the
    // component, right after OnCreated.
    if (_created) Service<Lifecycle>().Reconcile(*this);
}

bool Component::IsLive() const {
    return _switchedOn && _object && _object->IsActiveInScene();
}

void Component::Destroy() {
    // The object keeps a plain pointer to its transform and uses it unchecked.
    if (this == &GetTransform()) throw std::logic_error("An object cannot lose its transform");
    Service<Lifecycle>().Doom(*this);
}

bool Component::IsDoomed() const {
    return _doomed || _object->IsDoomed();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!_object->IsActiveInScene()) return RoutineId::None;
    return Service<RoutineRunner>().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (_routineCount > 0) Service<RoutineRunner>().Stop(*this, id);
}

void Component::StopAllRoutines() {
    if (_routineCount > 0) Service<RoutineRunner>().StopAll(*this);
}

bool Component::IsRunning(RoutineId id) const {
    return _routineCount > 0 && Service<RoutineRunner>().IsRunning(id);
}

std::string Whereabouts(const Component& component) {
    return fmt::format("{} ({})", component.GetObject().Path(), component.GetType().name);
}

}  // namespace engine
