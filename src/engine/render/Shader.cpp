#include "engine/render/Shader.h"

#include <charconv>
#include <iomanip>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {
namespace {

// A file that includes itself ends in an error at this depth instead of recursing without end.
constexpr int DEEPEST_INCLUDE = 8;

struct ReportedShaders {
    std::set<std::string, std::less<>> names;
};

std::string FileOf(std::string_view name) {
    return fmt::format("shaders/{}.glsl", name);
}

// A choice's place in the names becomes the enum's number, so both must keep one order: "alpha" is
// 1, as is BlendMode::Alpha. An unknown word leaves the mode as it was.
template <class Mode>
bool Choose(Mode& mode, const EnumNames& names, std::string_view choice) {
    const std::optional<int> number = names.NumberOf(choice);
    if (number) mode = static_cast<Mode>(*number);
    return number.has_value();
}

}  // namespace

void Shader::Describe(TypeBuilder<Shader>& type) {
    type.Property("FullName", &Shader::FullName);
}

std::shared_ptr<Shader> Shader::LoadFile(std::string_view name) {
    const std::optional<std::string> text = Content::Read(FileOf(name));
    if (!text) return nullptr;
    auto shader = std::make_shared<Shader>(name);
    shader->Append(FileOf(name), "#include \"Common\"", 0);
    shader->Append(FileOf(name), *text, 0);
    return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    return Assets::Load<Shader>(name);
}

std::shared_ptr<Shader> Shader::Require(std::string_view name) {
    std::shared_ptr<Shader> shader = Find(name);
    // The name is noted only once the file is known to be absent; one that exists but did not load
    // is not called missing.
    if (!shader && !Content::Find(FileOf(name)) && Service<ReportedShaders>().names.emplace(name).second) {
        Log::Error("{} is missing", FileOf(name));
    }
    return shader;
}

Shader::Shader(std::string_view name) : _fullName(name) {}

// Defined here, where GlProgram is a complete type, as the unique_ptr to it needs.
Shader::~Shader() = default;

void Shader::Append(const std::string& file, const std::string& text, int includeDepth) {
    std::istringstream lines(text);
    int number = 0;
    const auto fail = [&](std::string_view problem) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file, number, problem));
    };

    _source += "#line 1\n";
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::string directive, first, second;
        std::istringstream(line) >> directive >> std::quoted(first) >> second;
        if (directive == "#pragma") {
            if (!ReadPragma(first, second)) fail("expected a choice of blend, depth, cull or queue");
            _source += '\n';
        } else if (directive == "#include") {
            const std::optional<std::string> included = Content::Read(FileOf(first));
            if (!included || includeDepth == DEEPEST_INCLUDE) fail("cannot include " + FileOf(first));
            Append(FileOf(first), *included, includeDepth + 1);
            _source += fmt::format("#line {}\n", number + 1);
        } else {
            _source += line + '\n';
        }
    }
}

bool Shader::ReadPragma(const std::string& setting, const std::string& choice) {
    if (setting == "blend") return Choose(_state.blend, {"off", "alpha", "add", "multiply"}, choice);
    if (setting == "depth") return Choose(_state.depth, {"write", "test", "off"}, choice);
    if (setting == "cull") return Choose(_state.cull, {"back", "front", "off"}, choice);
    return setting == "queue" &&
           std::from_chars(choice.data(), choice.data() + choice.size(), _queue).ec == std::errc();
}

}  // namespace engine
