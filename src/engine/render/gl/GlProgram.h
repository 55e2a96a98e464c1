// A shader, compiled for the graphics card. It remembers what its uniforms hold, and sends only what has changed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Material;
class ShaderValues;
struct ViewSettings;

class GlProgram {
public:
    /// Logs what does not compile.
    GlProgram(const std::string& name, const std::string& source);
    ~GlProgram();

    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool IsUsable() const { return _isUsable; }
    /// Whether what it draws follows the game's clock.
    bool ReadsTime() const { return _time.location >= 0; }
    /// Whether it puts each corner where the mesh and the view say, so that what it draws lies inside the mesh's
    /// box on the screen. Said only of a vertex stage written in the plain way, which the interface's is.
    bool KeepsToMesh() const { return _keepsToMesh; }

    void Use(const ViewSettings& view, Vec2 screenSize);
    // These two while it is in use.
    void SetMaterial(const Material& material, const ShaderValues& sharedValues);
    void SetModel(const Mat4& toWorld) { _model.Set(toWorld); }

private:
    struct VectorUniform {
        void Set(Vec4 value);

        std::string name;
        int location = -1;
        unsigned type = 0;
        Vec4 held{0};
    };

    struct MatrixUniform {
        void Set(const Mat4& value);

        int location = -1;
        Mat4 held{0};
    };

    std::string Build(const std::string& source);
    void FindUniforms();

    unsigned _name = 0;
    bool _isUsable = false;
    bool _keepsToMesh = false;
    MatrixUniform _model, _viewProjection;
    VectorUniform _cameraPosition, _screenSize, _time, _textureScale, _textureOffset, _color;
    std::vector<VectorUniform> _ownUniforms;
};

}  // namespace engine
