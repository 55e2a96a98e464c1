// Signals for senders that are not controls, and the kit's questions about described types.
#pragma once

#include <string_view>
#include <vector>

#include "engine/reflection/Type.h"

namespace engine {
class Object;
}

namespace zdReflectionExtensions {

/// Calls the method of that name on every switched-on component of an object: the one that takes these arguments, or
/// else one that takes none. Returns whether any component had it.
bool Signal(engine::Object& target, std::string_view messageName, engine::Arguments args = {});
/// Signals the object and then each one above it, until a component has the method.
bool SignalHierarchy(engine::Object* target, std::string_view messageName, engine::Arguments args = {});

/// The fields and events of a type, followed by those of its bases.
std::vector<const engine::Member*> GetAllFields(const engine::Type* type);
inline engine::MemberKind GetMemberType(const engine::Member& member) {
    return member.kind;
}
const engine::Type* GetBaseType(const engine::Type& type);

}  // namespace zdReflectionExtensions
