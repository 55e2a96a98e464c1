// Makes the objects of one content file, or of one copy, outside the scene: first all objects and components, then all
// fields and references, with no setter and no hook but ReadShorthand and OnLoaded.
// A fault in an entry is logged with its file and line, and the rest is still built.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/Node.h"
#include "engine/scene/Object.h"

namespace engine {

class ObjectBuilder {
public:
    /// Tells which component an entry needs without listing it, if any. The object has its parent and the components
    /// that it lists, but no fields yet.
    using Implication = const Type* (*)(const Object& object, const Node& entry);
    /// Adding one again is harmless.
    static void AddImplication(Implication implication);

    /// From expanded entries. Returns the top objects, which the caller puts into the scene.
    std::vector<Object*> Build(const Node& entries);
    /// `root` is set before any field is read, so that what the template refers to can refer back to it.
    void BuildTemplate(const Node& entry, Object*& root);

    /// The copy lies below `parent` by the time its components hear OnLoaded, but has not entered the scene.
    static Object& Duplicate(const Object& original, Object* parent);

    /// The object of this file that a reference's path means when it is written on `from`.
    Object* Resolve(std::string_view path, Object& from) const;
    /// What followed the '#' in the component's key.
    std::string_view LabelOf(const Component& component) const;

private:
    struct BuiltObject {
        Object* object;
        const Node* entry;
    };
    struct BuiltComponent {
        Component* component;
        const Node* fields;
    };

    Object& Create(const Node& entry, Object* parent);
    void ReadOwnKey(Object& object, const Node& key);
    void AddComponent(Object& object, const Node& fields);
    void Finish();
    void ReadShorthands(const BuiltObject& built);
    Object* Nearest(std::string_view path, const Object& from) const;

    static Object& CopyStructure(const Object& original, Object* parent,
                                 std::unordered_map<const Tracked*, Tracked*>& counterparts);

    std::vector<Object*> _roots;
    std::vector<BuiltObject> _objects;
    std::vector<BuiltComponent> _components;
    std::unordered_map<std::string_view, std::vector<Object*>> _objectsByName;
    std::unordered_map<const Component*, std::string_view> _labels;
};

}  // namespace engine
