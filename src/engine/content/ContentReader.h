// Reads nodes of a content file into described variables, writing fields directly and running no setter.
// docs/content.md tells how each kind of value and reference is written.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/content/Node.h"
#include "engine/reflection/Reflection.h"

namespace engine {

class Object;
class ObjectBuilder;

class ContentReader {
public:
    /// For a file without objects, which can refer only to assets and templates.
    ContentReader() = default;
    /// For the components of `object`, from which references to other objects of the file are reckoned.
    ContentReader(const ObjectBuilder& builder, Object& object) : _builder(&builder), _object(&object) {}

    /// Throws ContentError.
    template <class T>
    void Read(const Node& node, T& into) {
        Read(node, TypeOf<T>(), &into);
    }
    void Read(const Node& node, const Type& type, void* address);

    template <class T>
    T Read(const Node& node) {
        T value{};
        Read(node, value);
        return value;
    }

    /// Reads a map's entries into the fields that they name. A bad entry is logged and the others are still read.
    void ReadFields(const Node& map, const Instance& into, std::initializer_list<std::string_view> ignoredKeys = {});

    /// The value of a type that is no class, list or pointer; an enumeration comes as its number.
    static Value ReadPlain(const Node& node, const Type& type);

private:
    void ReadList(const Node& node, const Type& type, void* address);
    void ReadRecord(const Node& node, const Type& type, void* address);
    void ReadOwner(const Node& node, const Type& type, void* address);
    Instance Resolve(const Node& reference, const Type& wanted) const;
    Object& ResolveObject(const Node& reference, std::string_view path) const;

    const ObjectBuilder* _builder = nullptr;
    Object* _object = nullptr;
};

}  // namespace engine
