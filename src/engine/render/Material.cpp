/*
 * Holds a material's shader, texture and named values, with fallbacks for what was not set. Names
 * are found by a linear search over a list that keeps the order of first setting.
 */
#include "engine/render/Material.h"

#include "engine/reflection/Reflection.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

void ShaderValues::Set(std::string_view name, Vec4 value) {
    for (auto& [knownName, knownValue] : _values) {
        if (knownName != name) continue;
        knownValue = value;
        return;
    }
    // May move the stored pairs, so a pointer from Find holds only until a new name is set.
    _values.emplace_back(name, value);
}

const Vec4* ShaderValues::Find(std::string_view name) const {
    for (const auto& [knownName, value] : _values) {
        if (knownName == name) return &value;
    }
    return nullptr;
}

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("shader", &Material::_shader)
        .Field("texture", &Material::_texture)
        .Field("textureScale", &Material::_textureScale)
        .Field("textureOffset", &Material::_textureOffset)
        .Field("color", &Material::_color)
        .Field("queue", &Material::_queue)
        .Method("GetFloat", &Material::GetFloat);
}

int Material::Queue() const {
    // A queue set on the material wins, then the shader's, then OPAQUE_QUEUE.
    return _queue.value_or(_shader ? _shader->Queue() : OPAQUE_QUEUE);
}

Vec4 Material::GetVector(std::string_view name) const {
    const Vec4* value = _values.Find(name);
    return value ? *value : Vec4(0);
}

}  // namespace engine
