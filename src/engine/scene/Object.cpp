/*
 * Builds and changes the tree of objects, each of which owns its children and components. Changes
 * to the tree are made in two steps: the links or flags are set first, and Lifecycle then calls
 * the hooks that follow from them. Hooks therefore see an object that is already named, placed and
 * linked. Changes to links, components and active flags also count `treeGeneration` up. A tree
 * whose root was never put at the top is a template, which can be copied but not moved or
 * destroyed.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/content/ObjectBuilder.h"
#include "engine/core/Service.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

void Object::Describe(TypeBuilder<Object>& type) {
    type.Property("Name", &Object::Name)
        .Property("Tag", &Object::Tag)
        .Property("IsActive", &Object::IsActive, &Object::SetActive)
        .Method("SetActive", &Object::SetActive);
}

Object::Object(std::string name) : _name(std::move(name)) {
    // The transform is the first component, so the destructor, which goes from the newest back,
    // frees it last.
    _transform = &static_cast<Transform&>(Attach(TypeOf<Transform>()));
}

Object::~Object() {
    Untrack();
    while (!_children.empty()) {
        const std::unique_ptr<Object> child(_children.back());
        _children.pop_back();
    }
    // One at a time and newest first, so that a destructor still finds its object and its transform in order.
    while (!_components.empty()) {
        const std::unique_ptr<Component> component = std::move(_components.back());
        _components.pop_back();
        component->Untrack();
    }
}

Object& Object::Create(std::string name, Object* parent) {
    Object& object = *new Object(std::move(name));
    // Set before Enter, which may already run hooks.
    if (parent) object._layer = parent->_layer;
    Service<Lifecycle>().Enter({&object}, parent);
    return object;
}

Object& Object::Copy(Object* parent) const {
    Object& copy = ObjectBuilder::Duplicate(*this, parent);
    Service<Lifecycle>().Enter({&copy}, parent);
    return copy;
}

Object& Object::Copy(Vec3 position, Quat rotation, Object* parent) const {
    Object& copy = ObjectBuilder::Duplicate(*this, parent);
    const Transform* above = parent ? &parent->GetTransform() : nullptr;
    // The position and rotation are given in world space. Under a parent turned by 90 degrees
    // about an axis, a wanted turn of 90 degrees about that axis becomes a local turn of 0.
    copy._transform->SetLocalPosition(above ? above->PointToLocal(position) : position);
    copy._transform->SetLocalRotation(above ? glm::conjugate(above->Rotation()) * rotation : rotation);
    Service<Lifecycle>().Enter({&copy}, parent);
    return copy;
}

std::string Object::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void Object::SetActive(bool active) {
    if (active == _active) return;
    _active = active;
    ++treeGeneration;
    Service<Lifecycle>().Reconcile(*this);
}

bool Object::IsTemplate() const {
    return _parent ? _parent->IsTemplate() : !_isTopLevel;
}

void Object::Destroy() {
    if (IsTemplate()) throw std::logic_error("The template " + Path() + " cannot be destroyed");
    Service<Lifecycle>().Doom(*this);
}

bool Object::IsDoomed() const {
    return _doomed || (_parent && _parent->IsDoomed());
}

void Object::KeepAcrossScenes() {
    // Lifecycle reads the flag on top-level objects only, so the request climbs to the root and
    // keeps the whole tree.
    if (_parent) return _parent->KeepAcrossScenes();
    _keptAcrossScenes = true;
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == _parent) return;
    if (parent && Contains(*parent)) throw std::logic_error(Path() + " cannot become its own descendant");
    if (IsTemplate()) throw std::logic_error("The template " + Path() + " cannot be moved");

    // Read before the move, since the same local values mean another place under another parent.
    const Vec3 position = _transform->Position();
    const Quat rotation = _transform->Rotation();
    const Vec3 scale = _transform->WorldScale();
    Service<Lifecycle>().Move(*this, parent);

    if (keep == Keep::WorldPlacement) {
        const Vec3 above = parent ? parent->_transform->WorldScale() : Vec3(1);
        _transform->SetPosition(position);
        _transform->SetRotation(rotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. With a zero on any
        // axis there is nothing to divide by, and the local scale stays.
        if (above.x != 0 && above.y != 0 && above.z != 0) _transform->SetLocalScale(scale / above);
    }
    // Last, so that hooks find the object in its final place.
    Service<Lifecycle>().Reconcile(*this);
}

// Counts the object as containing itself, which also keeps SetParent from making it its own
// parent.
bool Object::Contains(const Object& other) const {
    return &other == this || (other._parent && Contains(*other._parent));
}

Object* Object::FindChild(std::string_view path) const {
    // For "Arm/Hand" the children are matched against "Arm", and "Hand" is then sought below.
    // Where two children are called "Arm" and the first has no "Hand", the second is tried.
    const size_t slash = path.find('/');
    for (Object* child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (Object* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Component& Object::Add(const Type& type) {
    Component& component = Attach(type);
    Service<Lifecycle>().Reconcile(component);
    return component;
}

// Calls no hook, so the constructor can use it for an object that is not yet in the scene; Add
// reconciles afterwards.
Component& Object::Attach(const Type& type) {
    if (!type.create || !type.IsKindOf(TypeOf<Component>())) {
        throw CastError(type.name + " is not a component that can be added to an object");
    }
    Component& component = *_components.emplace_back(Instance{&type, type.create()}.As<Component>());
    component._object = this;
    component._type = &type;
    ++treeGeneration;
    return component;
}

void Object::Link(Object* parent) {
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    ++treeGeneration;
    _transform->MarkMoved();
}

void Object::Unlink() {
    if (_parent) std::erase(_parent->_children, this);
    _parent = nullptr;
    ++treeGeneration;
}

}  // namespace engine
