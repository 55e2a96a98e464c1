/*
 * Copies an object with everything below it in two passes. CopyStructure makes the objects and
 * components and maps each original to its counterpart; CopyFields then copies the described
 * fields and turns pointers into the original tree towards the copy. The map must be complete
 * before the first field is copied, since a field may point anywhere in the tree. OnLoaded comes
 * last, when all fields are in place.
 */
#include "engine/content/Asset.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

using Counterparts = std::unordered_map<const Tracked*, Tracked*>;

void CopyVariable(const Type& type, void* to, void* from, const Counterparts& counterparts);

void CopyFields(const Instance& to, const Instance& from, const Counterparts& counterparts) {
    for (const Member* member : from.type->AllMembers()) {
        if (member->kind != MemberKind::Field) continue;
        CopyVariable(member->valueType(), member->Address(to), member->Address(from), counterparts);
    }
}

void CopyVariable(const Type& type, void* to, void* from, const Counterparts& counterparts) {
    if (type.kind == TypeKind::Class) {
        // assign comes first because it also carries over what no described field covers.
        // CopyFields then overwrites the described fields, redirecting the pointers among them.
        if (type.assign) type.assign(to, from);
        CopyFields({&type, to}, {&type, from}, counterparts);
    } else if (type.kind == TypeKind::List || type.kind == TypeKind::Optional) {
        if (type.resize) type.resize(to, type.size(from));
        for (size_t i = 0; i < type.size(from); ++i) {
            CopyVariable(type.element(), type.at(to, i), type.at(from, i), counterparts);
        }
    } else if (type.pointee) {
        const Instance target = type.pointee(from);
        const auto counterpart = counterparts.find(target.life.Target());
        // A variable that can make its own object gets a separate copy of the content. Assets are
        // excepted and stay shared with the original.
        if (target && type.emplace && !type.element().IsKindOf(TypeOf<Asset>())) {
            CopyVariable(type.element(), type.emplace(to), target.As(type.element()), counterparts);
        } else {
            // A pointer into the copied tree moves to the counterpart; one that leads out of it,
            // or is empty, keeps its target.
            type.pointTo(to, counterpart == counterparts.end() ? target : InstanceOf(*counterpart->second));
        }
    } else {
        type.Write(to, type.Read(from));
    }
}

}  // namespace

Object& ObjectBuilder::Duplicate(const Object& original, Object* parent) {
    Counterparts counterparts;
    Object& copy = CopyStructure(original, nullptr, counterparts);
    for (Component* component : original.FindAllBelow<Component>(Search::IncludeInactive)) {
        CopyFields(InstanceOf(*counterparts.at(component)), InstanceOf(*component), counterparts);
    }
    // Linked only while OnLoaded runs, so that components can look up through their ancestors. The
    // copy is returned unlinked, and placing it is left to the caller.
    copy.Link(parent);
    for (Component* component : copy.FindAllBelow<Component>(Search::IncludeInactive)) {
        Guarded(*component, &Component::OnLoaded);
    }
    copy.Unlink();
    return copy;
}

Object& ObjectBuilder::CopyStructure(const Object& original, Object* parent, Counterparts& counterparts) {
    Object& copy = *new Object(original._name);
    counterparts[&original] = &copy;
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._active = original._active;
    copy._transform->SetLocalPosition(original._transform->LocalPosition());
    copy._transform->SetLocalRotation(original._transform->LocalRotation());
    copy._transform->SetLocalScale(original._transform->LocalScale());
    copy.Link(parent);

    for (const auto& component : original._components) {
        // A new object already has a transform, so the original's is paired with that one and no
        // second is attached.
        Component& twin = component.get() == original._transform ? *copy._transform : copy.Attach(*component->_type);
        twin._switchedOn = component->_switchedOn;
        counterparts[component.get()] = &twin;
    }
    for (const Object* child : original._children) CopyStructure(*child, &copy, counterparts);
    return copy;
}

}  // namespace engine
