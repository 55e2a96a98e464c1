// How a surface is drawn: a shader and the values that it is given. Materials are shared; copy one to make it differ
// (`std::make_shared<Material>(*original)`). As a record, a material is authored by the names of its fields.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Color.h"

namespace engine {

class Shader;
class Texture;

/// Values for a shader's own uniforms, by name ("_Radius"). One that was never set reads as zero.
class ShaderValues {
public:
    void Set(std::string_view name, Vec4 value);
    const Vec4* Find(std::string_view name) const;
    /// In the order in which they were first set.
    std::span<const std::pair<std::string, Vec4>> All() const { return _values; }

private:
    std::vector<std::pair<std::string, Vec4>> _values;
};

class Material : public Asset {
public:
    static void Describe(TypeBuilder<Material>& type);

    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader, std::shared_ptr<Texture> texture = nullptr)
        : _shader(std::move(shader)), _texture(std::move(texture)) {}

    /// Without one it draws nothing.
    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    void SetShader(std::shared_ptr<Shader> shader) { _shader = std::move(shader); }

    const std::shared_ptr<Texture>& MainTexture() const { return _texture; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

    /// The shaders of the interface read these two as a clip region; there, (0, 0) for both clips nothing.
    Vec2 TextureScale() const { return _textureScale; }
    void SetTextureScale(Vec2 scale) { _textureScale = scale; }
    Vec2 TextureOffset() const { return _textureOffset; }
    void SetTextureOffset(Vec2 offset) { _textureOffset = offset; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// The shader's until one is set.
    int Queue() const;
    void SetQueue(int queue) { _queue = queue; }

    /// How many times each mesh is drawn over, in order, in one call. The shader tells them apart by gl_InstanceID.
    int Copies() const { return _copies; }
    void SetCopies(int copies) { _copies = copies; }

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { _values.Set(name, Vec4(value)); }
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value) { _values.Set(name, value); }
    void SetColor(std::string_view name, Color color) { _values.Set(name, {color.r, color.g, color.b, color.a}); }
    const ShaderValues& Values() const { return _values; }

private:
    std::shared_ptr<Shader> _shader;
    std::shared_ptr<Texture> _texture;
    Vec2 _textureScale{1};
    Vec2 _textureOffset{0};
    Color _color = WHITE;
    std::optional<int> _queue;
    int _copies = 1;
    ShaderValues _values;
};

}  // namespace engine
