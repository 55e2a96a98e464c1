// A piece of a YAML file: nothing, a scalar, a list or a map. It remembers its file and line, and whatever is asked of
// it in vain throws a ContentError that names them.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

/// Its text begins with "file:line: ".
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    static Node Parse(std::string_view yaml, std::string fileName);
    /// By its path in the content folder, extension included.
    static Node Load(std::string_view contentPath);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// A map's entry; none when there is no such key or this is no map.
    const Node* Find(std::string_view wantedKey) const;
    Node* Find(std::string_view wantedKey);
    /// A map's entry that must be there.
    const Node& operator[](std::string_view wantedKey) const;
    /// Fails on a key of the map that is not among these.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // Nothing counts as an empty text, list or map.
    const std::string& AsText() const;
    const std::vector<Node>& AsList() const;
    const std::vector<Node>& AsMap() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    // A single number stands for all components; a Vec3 may leave out its z.
    Vec2 AsVec2() const;
    Vec3 AsVec3(float missingZ = 0) const;
    Vec4 AsVec4() const;
    /// [x, y, width, height]
    Rect AsRect() const;
    /// "#RRGGBB", "#RRGGBBAA", or three or four numbers from 0 to 1.
    Color AsColor() const;

    /// "file:line"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    Kind kind = Kind::Null;
    std::string key;          // under which it stands in a map
    std::string text;         // of a scalar
    std::vector<Node> items;  // of a list or a map, in file order
    bool quoted = false;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace engine
