// A thing to look at, built from the shaped parts of content/models/<path>.yaml. docs/content.md describes the file.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/model/Shape.h"

namespace engine {

class ContentReader;
class Mesh;
class Node;

/// Other colours for a model: its own names for them, each with a colour of the palette. In content, a map.
struct Paint {
    std::map<std::string, std::string> colors;

    void Read(const Node& node, ContentReader& reader);

    friend bool operator==(const Paint&, const Paint&) = default;
};

class Model : public Asset {
public:
    /// A piece that moves as one. The first is the model itself, and a parent comes before its children.
    struct Joint {
        std::string name;
        int parent = 0;
        Vec3 position{0};  // in the parent's space
        Shape shape;
        std::shared_ptr<Mesh> mesh;
    };

    static std::shared_ptr<Model> LoadFile(std::string_view path);
    /// Throws ContentError.
    Model(std::string path, const Paint& paint);

    const std::vector<Joint>& Joints() const { return _joints; }

    /// The same model in other colours, shared by all who ask for those. Throws ContentError.
    std::shared_ptr<Model> Painted(const Paint& paint);

private:
    std::string _path;
    std::vector<Joint> _joints;
    std::vector<std::pair<Paint, std::shared_ptr<Model>>> _variants;
};

}  // namespace engine
