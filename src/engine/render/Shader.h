// A program for the graphics card, read from content/shaders/<name>.glsl (GLSL ES 3.00).
//
// One file holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`; content/shaders/Common.glsl, which precedes
// it, declares what they are given. `#include "Name"` pastes another file of the folder. A uniform whose name begins
// with an underscore is set by the material. These lines choose how it draws (the first of each is the default):
//
//     #pragma blend off | alpha | add | multiply
//     #pragma depth write | test | off
//     #pragma cull back | front | off        front faces run clockwise
//     #pragma queue 2000
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Asset.h"

namespace engine {

class GlProgram;

/// Within one camera, lower queues are drawn first. Within one queue, opaque things go from near to far and
/// see-through things from far to near.
constexpr int OPAQUE_QUEUE = 2000;
constexpr int FIRST_SEE_THROUGH_QUEUE = 2500;
constexpr int TRANSPARENT_QUEUE = 3000;

enum class BlendMode { Off, Alpha, Add, Multiply };
enum class DepthMode { Write, Test, Off };
enum class CullMode { Back, Front, Off };

struct DrawState {
    BlendMode blend = BlendMode::Off;
    DepthMode depth = DepthMode::Write;
    CullMode cull = CullMode::Back;

    friend bool operator==(const DrawState&, const DrawState&) = default;
};

class Shader : public Asset {
public:
    static constexpr std::string_view FLAT = "Lanternfell/Default UI Shader";
    static constexpr std::string_view TEXT = "Lanternfell/Dynamic Font Shader";

    static void Describe(TypeBuilder<Shader>& type);
    static std::shared_ptr<Shader> LoadFile(std::string_view name);

    /// None, in silence, when there is no such shader.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// The same, but a missing shader is logged, once.
    static std::shared_ptr<Shader> Require(std::string_view name);

    explicit Shader(std::string_view name);
    ~Shader() override;

    /// The whole name that it was found by. There is one shader of each.
    const std::string& FullName() const { return _fullName; }
    DrawState State() const { return _state; }
    int Queue() const { return _queue; }

private:
    friend class GlDevice;

    void Append(const std::string& file, const std::string& text, int includeDepth);
    bool ReadPragma(const std::string& setting, const std::string& choice);

    std::string _fullName;
    std::string _source;
    DrawState _state;
    int _queue = OPAQUE_QUEUE;
    std::unique_ptr<GlProgram> _onCard;
};

}  // namespace engine
