// Turns a model's file into joints and their shapes. Faults throw ContentError with the file and the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/model/Model.h"

namespace engine {

class ModelBuilder {
public:
    static std::string FileOf(std::string_view path);
    /// The joints come without meshes.
    static std::vector<Model::Joint> Build(std::string_view path, const Paint& paint);

private:
    /// What a part takes over from the parts around it.
    struct Setting {
        Mat4 matrix;
        int joint = 0;
        const Paint* paint = nullptr;
        Color32 color = WHITE32;
        int depth = 0;
    };

    void AddFile(std::string_view path, const Paint& paint, Setting setting);
    void AddParts(const Node& parts, const Setting& setting);
    void AddCopies(const Node& part, const Setting& setting);
    void AddContents(const Node& part, Setting setting);
    int AddJoint(const Node& name, Setting& setting);

    std::vector<Model::Joint> _joints{1};
};

}  // namespace engine
