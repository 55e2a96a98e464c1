/*
 * Links up to three named events of a source to Play, Stop and Reset of a tween. OnEnabled and
 * OnFirstActivation both try to bind through isValid, which turns down an unfinished setup
 * silently, while a direct Bind asks for less and logs what it lacks. isBound makes a repeated
 * Bind or Unbind do nothing, and OnDisabled takes the links down again.
 */
#include "kit/animation/bindings/zdTweenEventBinding.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/reflection/Reflection.h"
#include "kit/animation/tweens/zdTweenComponentBase.h"
#include "kit/animation/zdReflectionExtensions.h"

namespace {

// The order must match the name arrays below and _links: index 1 ties StopEvent to "Stop" through
// _links[1].
constexpr std::array<std::string_view, 3> HANDLERS{"Play", "Stop", "Reset"};

// Compares names only; a field that is no event would match as well.
bool HasField(const engine::Component& source, const std::string& name) {
    const auto fields = zdReflectionExtensions::GetAllFields(&source.GetType());
    return std::ranges::any_of(fields, [&](const engine::Member* field) { return field->name == name; });
}

}  // namespace

void zdTweenEventBinding::Describe(engine::TypeBuilder<zdTweenEventBinding>& type) {
    type.Field("Tween", &zdTweenEventBinding::Tween)
        .Field("EventSource", &zdTweenEventBinding::EventSource)
        .Field("StartEvent", &zdTweenEventBinding::StartEvent)
        .Field("StopEvent", &zdTweenEventBinding::StopEvent)
        .Field("ResetEvent", &zdTweenEventBinding::ResetEvent)
        .Property("IsBound", &zdTweenEventBinding::IsBound)
        .Method("Bind", &zdTweenEventBinding::Bind)
        .Method("Unbind", &zdTweenEventBinding::Unbind);
}

bool zdTweenEventBinding::isValid() const {
    if (!dynamic_cast<zdTweenComponentBase*>(Tween.Get()) || !EventSource) return false;
    const std::array names{&StartEvent, &StopEvent, &ResetEvent};
    // At least one event must be named, and each one named must exist. With StartEvent alone set
    // and found the binding is valid; a wrong StopEvent beside it keeps all three from being
    // linked.
    if (std::ranges::all_of(names, [](const std::string* name) { return name->empty(); })) return false;
    return std::ranges::all_of(names,
                               [&](const std::string* name) { return name->empty() || HasField(*EventSource, *name); });
}

void zdTweenEventBinding::BindIfValid() {
    if (isValid()) Bind();
}

void zdTweenEventBinding::Bind() {
    if (isBound) return;
    if (!Tween || !EventSource) {
        engine::Log::Error("A tween event binding needs a tween and a source before it is bound [{}]",
                           engine::Whereabouts(*this));
        return;
    }
    // Set before the links are made: should the lookup below throw, Unbind can still take down
    // those already connected.
    isBound = true;
    const std::array names{&StartEvent, &StopEvent, &ResetEvent};
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i]->empty()) continue;
        // The handler is looked up by name on the tween itself, so any playable with these methods
        // will do.
        const zdComponentMemberInfo handler{Tween, std::string(HANDLERS[i])};
        if (!handler.GetMethod()) throw std::out_of_range(fmt::format("Method not found: {}", HANDLERS[i]));
        _links[i].Connect(*this, {EventSource, *names[i]}, handler);
    }
}

void zdTweenEventBinding::Unbind() {
    if (!isBound) return;
    isBound = false;
    for (zdEventLink& link : _links) link.Disconnect();
}

void zdTweenEventBinding::OnLoaded() {
    // Without a source there is nothing to check names against, and code may still supply it.
    if (!EventSource) return;
    for (const std::string* name : {&StartEvent, &StopEvent, &ResetEvent}) {
        if (!name->empty() && !HasField(*EventSource, *name)) {
            throw std::invalid_argument(fmt::format("{} has no event \"{}\"", EventSource->GetType().name, *name));
        }
    }
    // Complete means here that at least one event is named. A group with no names passes, since
    // code may bind it by calling Bind.
    const bool isComplete = !StartEvent.empty() || !StopEvent.empty() || !ResetEvent.empty();
    if (isComplete && Tween && !dynamic_cast<zdTweenComponentBase*>(Tween.Get())) {
        throw std::invalid_argument(
            "a tween event binding binds itself to a single tween only: start a group "
            "through a zdEventBinding to its Play");
    }
}
