/*
 * Builds a program from one source that holds both stages, then looks up its uniforms and feeds
 * them while drawing. The view's values go in first, since that step also puts the program in use,
 * and then the material's and the model's. Every value passes through a uniform that remembers
 * what it last sent, so repeating a value costs no GL call. A program that fails to build stays
 * marked unusable, with no uniform looked up.
 */
#include "engine/render/gl/GlProgram.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

// The same source is compiled once for each stage, and the define tells it which one. GLSL wants
// the version line ahead of all other code, so it stands here and not in the source.
constexpr std::array<std::pair<GLenum, const char*>, 2> STAGES{{
    {GL_VERTEX_SHADER, "#version 300 es\n#define VERTEX\n"},
    {GL_FRAGMENT_SHADER, "#version 300 es\n#define FRAGMENT\n"},
}};

/// Empty when compiling or linking went well.
std::string ProblemOf(GLuint object, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) read) {
    GLint succeeded = GL_FALSE;
    query(object, status, &succeeded);
    if (succeeded) return {};
    // A longer log is cut to 1023 letters and the closing zero.
    std::array<char, 1024> log{};
    read(object, log.size(), nullptr, log.data());
    return log[0] ? log.data() : "no reason is given";
}

/// Whether every place that the vertex stage sets is the corner's own, seen by the view: the plain way of writing it,
/// give or take spaces and brackets. Any other way may move a corner off its mesh, and is not taken to keep to it.
bool IsPlainlyPlaced(const std::string& source) {
    static constexpr std::array<std::string_view, 2> PLAIN{
        "gl_Position=u_viewProjection*u_model*vec4(a_position,1.0);",
        "gl_Position=u_viewProjection*(u_model*vec4(a_position,1.0));",
    };
    // Looked for in the whole text, comments and fragment stage included: a stray mention only
    // makes the answer false, which is the careful one.
    if (source.find("gl_InstanceID") != std::string::npos) return false;
    bool isPlaced = false;
    for (std::size_t at = source.find("gl_Position"); at != std::string::npos;
         at = source.find("gl_Position", at + 1)) {
        // Each mention is read up to its semicolon and stripped of spaces. A plain assignment
        // followed by "gl_Position.z = 0.0;" fails at the second mention, as that matches neither
        // form.
        const std::size_t end = source.find(';', at);
        if (end == std::string::npos) return false;
        std::string statement;
        for (const char letter : std::string_view(source).substr(at, end + 1 - at)) {
            if (!std::isspace(static_cast<unsigned char>(letter))) statement += letter;
        }
        if (std::ranges::find(PLAIN, statement) == PLAIN.end()) return false;
        isPlaced = true;
    }
    // Still false when the text never mentions gl_Position.
    return isPlaced;
}

}  // namespace

GlProgram::GlProgram(const std::string& name, const std::string& source) : _name(glCreateProgram()) {
    if (const std::string problem = Build(source); !problem.empty()) {
        Log::Error("shaders/{}.glsl does not compile: {}", name, problem);
        return;
    }
    FindUniforms();
    _isUsable = true;
    _keepsToMesh = IsPlainlyPlaced(source);
}

GlProgram::~GlProgram() {
    glDeleteProgram(_name);
}

std::string GlProgram::Build(const std::string& source) {
    for (const auto& [kind, opening] : STAGES) {
        const GLuint stage = glCreateShader(kind);
        // GL joins the two pieces into one text; the null lengths below mean that each ends at its
        // zero.
        const std::array pieces{opening, source.c_str()};
        glShaderSource(stage, pieces.size(), pieces.data(), nullptr);
        glCompileShader(stage);
        const std::string problem = ProblemOf(stage, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
        // Attached before the problem is looked at, so that deleting the stage only marks it and
        // the program owns it on either way out.
        glAttachShader(_name, stage);
        glDeleteShader(stage);  // goes when the program does
        if (!problem.empty()) return problem;
    }
    glLinkProgram(_name);
    return ProblemOf(_name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void GlProgram::FindUniforms() {
    _model.location = glGetUniformLocation(_name, "u_model");
    _viewProjection.location = glGetUniformLocation(_name, "u_viewProjection");
    const std::array<std::pair<std::string_view, VectorUniform*>, 6> common{{
        {"u_cameraPosition", &_cameraPosition},
        {"u_screenSize", &_screenSize},
        {"u_time", &_time},
        {"u_textureScale", &_textureScale},
        {"u_textureOffset", &_textureOffset},
        {"u_color", &_color},
    }};

    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, i, name.size(), nullptr, &elements, &type, name.data());
        const VectorUniform uniform{name.data(), glGetUniformLocation(_name, name.data()), type};
        // A leading underscore marks a value that the shader declares for itself, to be looked up
        // by name in the material.
        if (uniform.name.starts_with('_')) _ownUniforms.push_back(uniform);
        for (const auto& [commonName, member] : common) {
            // A common uniform that the shader does not use is never matched and keeps location
            // -1, which makes setting it do nothing.
            if (commonName == uniform.name) *member = uniform;
        }
    }
}

void GlProgram::Use(const ViewSettings& view, Vec2 screenSize) {
    glUseProgram(_name);
    _viewProjection.Set(view.viewProjection);
    _cameraPosition.Set({view.position, 0});
    _screenSize.Set({screenSize, 0, 0});
    // Fills all four components; the uniform's type decides how many are sent.
    _time.Set(Vec4(Clock::GameTime()));
}

void GlProgram::SetMaterial(const Material& material, const ShaderValues& sharedValues) {
    const Color color = material.GetColor();
    _color.Set({color.r, color.g, color.b, color.a});
    _textureScale.Set({material.TextureScale(), 0, 0});
    _textureOffset.Set({material.TextureOffset(), 0, 0});
    // The material's own value wins over the shared one. With neither, zero is sent, or else the
    // value of the material drawn before would linger.
    for (VectorUniform& uniform : _ownUniforms) {
        const Vec4* value = material.Values().Find(uniform.name);
        if (!value) value = sharedValues.Find(uniform.name);
        uniform.Set(value ? *value : Vec4(0));
    }
}

void GlProgram::VectorUniform::Set(Vec4 value) {
    // The new value is stored and the old one compared in one step. Starting from zero is right,
    // since linking sets uniforms to zero, so a first zero need not be sent. This holds only while
    // nothing else writes the program's uniforms.
    if (location < 0 || std::exchange(held, value) == value) return;
    // Other types, such as samplers, match no case and are left as they are.
    switch (type) {
        case GL_FLOAT: return glUniform1f(location, value.x);
        case GL_FLOAT_VEC2: return glUniform2fv(location, 1, &value.x);
        case GL_FLOAT_VEC3: return glUniform3fv(location, 1, &value.x);
        case GL_FLOAT_VEC4: return glUniform4fv(location, 1, &value.x);
    }
}

void GlProgram::MatrixUniform::Set(const Mat4& value) {
    if (location < 0 || std::exchange(held, value) == value) return;
    glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

}  // namespace engine
