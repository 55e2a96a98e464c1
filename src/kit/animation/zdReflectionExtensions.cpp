/*
 * Finds methods by name in the type descriptions of an object's components and calls them, on one
 * object or up the chain of parents.
 */
#include "kit/animation/zdReflectionExtensions.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"

namespace zdReflectionExtensions {

bool Signal(engine::Object& target, std::string_view messageName, engine::Arguments args) {
    bool handled = false;
    // Components that a handler adds are not called; walk by index, since the list may grow.
    const size_t count = target.Components().size();
    // The second test covers a handler that removes components, which would leave the first count
    // too high.
    for (size_t i = 0; i < count && i < target.Components().size(); ++i) {
        engine::Component& component = *target.Components()[i];
        if (!component.IsSwitchedOn() || component.IsDoomed()) continue;
        const engine::Type& type = component.GetType();
        const engine::Member* method = type.FindMethod(messageName, args);
        if (!method) continue;
        // FindMethod may settle for a method without parameters, so the arguments are cut to what
        // the method takes: two given to such a method become none.
        method->Call(engine::InstanceOf(component), args.first(method->parameters.size()));
        handled = true;
    }
    return handled;
}

bool SignalHierarchy(engine::Object* target, std::string_view messageName, engine::Arguments args) {
    for (engine::Object* level = target; level; level = level->Parent()) {
        // The climb ends only after the whole level was signalled, so several components of one
        // object can all answer.
        if (Signal(*level, messageName, args)) return true;
    }
    return false;
}

std::vector<const engine::Member*> GetAllFields(const engine::Type* type) {
    std::vector<const engine::Member*> fields;
    if (!type) return fields;
    // AllMembers lists a type's own members before those of each base in turn.
    for (const engine::Member* member : type->AllMembers()) {
        if (member->kind == engine::MemberKind::Field || member->kind == engine::MemberKind::Event) {
            fields.push_back(member);
        }
    }
    return fields;
}

const engine::Type* GetBaseType(const engine::Type& type) {
    // Further bases are ignored; only the first one listed counts.
    return type.bases.empty() ? nullptr : type.bases.front().type;
}

}  // namespace zdReflectionExtensions
