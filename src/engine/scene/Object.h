// A named thing in the scene: a transform, other components and child objects, all of which it owns.
// Objects of a template lie outside the scene: they can be read and copied, but get no hooks and no search finds them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

namespace engine {

template <class T>
const Type& TypeOf();

/// What stays the same when an object changes its parent.
enum class Keep { WorldPlacement, LocalPlacement };

enum class Search { ActiveOnly, IncludeInactive };

class Object final : public Tracked {
public:
    static void Describe(TypeBuilder<Object>& type);

    /// A new active object, last among its parent's children or at the top of the scene.
    static Object& Create(std::string name, Object* parent = nullptr);

    /// A copy of this object, template or not, with its children and the described fields of its components.
    /// References among them point into the copy. It keeps the name and the local placement, and if it is active it has
    /// been created and enabled on return.
    Object& Copy(Object* parent = nullptr) const;
    /// The same, placed in the world before any hook runs.
    Object& Copy(Vec3 position, Quat rotation, Object* parent = nullptr) const;

    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) {
        _name = std::move(name);
        ++treeGeneration;
    }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    /// The names from the top of the scene down, joined by '/'.
    std::string Path() const;

    /// Its own flag.
    bool IsActive() const { return _active; }
    /// Whether it and all objects above it are active and in the scene.
    bool IsActiveInScene() const { return _activeInScene; }
    void SetActive(bool active);
    bool IsTemplate() const;

    /// Removes it and its children at the end of the frame.
    void Destroy();
    bool IsDoomed() const;
    /// Lets the top-most object above it, with all it holds, survive scene changes.
    void KeepAcrossScenes();

    Transform& GetTransform() const { return *_transform; }

    Object* Parent() const { return _parent; }
    /// Makes it the last child of `parent`, or a top-level object.
    void SetParent(Object* parent, Keep keep = Keep::WorldPlacement);
    /// Inactive ones too. Creating or moving objects changes the list, so walk it by index when calling out.
    const std::vector<Object*>& Children() const { return _children; }
    /// Whether `other` is this object or lies below it.
    bool Contains(const Object& other) const;
    /// A child by name or a descendant by path ("Door/Lamp"), active or not.
    Object* FindChild(std::string_view path) const;

    /// In the order in which they were added. Adding one changes the list.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// On an active object the new component has been created and enabled on return. Needs Reflection.h.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const Type& type);

    /// The first component that is a T, which may be a base class or an interface. Switches play no part in searches.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// Searches this object and then its descendants, depth first. ActiveOnly skips inactive descendants.
    template <class T>
    T* FindBelow(Search search = Search::ActiveOnly) const {
        if (T* own = Find<T>()) return own;
        for (const Object* child : _children) {
            if (!child->Suits(search)) continue;
            if (T* match = child->FindBelow<T>(search)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindAllBelow(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        CollectBelow(found, search);
        return found;
    }

    /// Adds what FindAllBelow finds to a list.
    template <class T>
    void CollectBelow(std::vector<T*>& found, Search search = Search::ActiveOnly) const {
        Collect(found);
        for (const Object* child : _children) {
            if (child->Suits(search)) child->CollectBelow(found, search);
        }
    }

    /// Calls `visit` with each T that FindAllBelow would find, in the same order, without making a list. `visit` must
    /// leave the hierarchy as it is.
    template <class T, class Visit>
    void ForEachBelow(Visit&& visit, Search search = Search::ActiveOnly) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) visit(*match);
        }
        for (const Object* child : _children) {
            if (child->Suits(search)) child->ForEachBelow<T>(visit, search);
        }
    }

    /// Searches this object and then its ancestors.
    template <class T>
    T* FindAbove() const {
        if (T* own = Find<T>()) return own;
        return _parent ? _parent->FindAbove<T>() : nullptr;
    }

    bool Suits(Search search) const { return _active || search == Search::IncludeInactive; }

    /// Goes up whenever any object is linked or unlinked, renamed, switched on or off, or gains or loses a component,
    /// so that what was found by walking the objects can be kept until it does.
    static std::uint64_t TreeGeneration() { return treeGeneration; }

private:
    friend class Lifecycle;
    friend class ObjectBuilder;

    /// An object in no hierarchy, whose components get no hooks until it is put into the scene.
    explicit Object(std::string name);

    Component& Attach(const Type& type);
    void Link(Object* parent);
    void Unlink();

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    inline static std::uint64_t treeGeneration = 0;

    std::string _name;
    std::string _tag;
    Layer _layer = Layer::Default;
    bool _active = true;
    bool _activeInScene = false;
    bool _isTopLevel = false;
    bool _keptAcrossScenes = false;
    bool _doomed = false;
    Object* _parent = nullptr;
    std::vector<Object*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
};

/// Copies the object that a component is on and returns the copy's counterpart of that component.
template <class T>
T& CopyOf(const T& component, Object* parent = nullptr) {
    const auto& originals = component.GetObject().Components();
    size_t index = 0;
    while (originals[index].get() != &component) ++index;
    return static_cast<T&>(*component.GetObject().Copy(parent).Components()[index]);
}

}  // namespace engine
