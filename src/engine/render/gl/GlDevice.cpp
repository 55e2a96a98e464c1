#include "engine/render/gl/GlDevice.h"

#include <array>
#include <bit>
#include <chrono>
#include <cstring>
#include <functional>
#include <string_view>
#include <tuple>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {
namespace {

/// A gamma this close to 1 moves no byte of the picture.
constexpr float NEUTRAL_GAMMA_RANGE = 0.005f;

Bitmap OnePixel(Color32 color) {
    Bitmap bitmap(1, 1);
    bitmap.Set(0, 0, color);
    return bitmap;
}

/// Writes a picture's description as words, in a form that reads back one way only, so that two descriptions are
/// equal exactly when they describe the same picture.
class Words {
public:
    explicit Words(std::vector<std::uint64_t>& words) : _words(words) {}

    void Put(std::uint64_t word) { _words.push_back(word); }
    void Put(const void* address) { Put(reinterpret_cast<std::uintptr_t>(address)); }
    // Floats by their bits: equal numbers are equal words, and a value that changes by the least step still differs.
    void Put(float x) { Put(std::uint64_t{std::bit_cast<std::uint32_t>(x)}); }
    void Put(Vec2 v) { Put(v.x), Put(v.y); }
    void Put(Vec3 v) { Put(v.x), Put(v.y), Put(v.z); }
    void Put(Vec4 v) { Put(v.x), Put(v.y), Put(v.z), Put(v.w); }
    void Put(Color c) { Put(Vec4(c.r, c.g, c.b, c.a)); }
    void Put(const Mat4& m) {
        for (int column = 0; column < 4; ++column) Put(m[column]);
    }
    void Put(const ShaderValues& values) {
        Put(std::uint64_t{values.All().size()});
        for (const auto& [name, value] : values.All()) {
            Put(std::uint64_t{std::hash<std::string>{}(name)});
            Put(value);
        }
    }

private:
    std::vector<std::uint64_t>& _words;
};

/// Takes in a list's bytes, and its length, which tells where one list ends and the next begins.
template <class T>
void Mix(std::uint64_t& hash, std::span<const T> list) {
    const std::string_view bytes(reinterpret_cast<const char*>(list.data()), list.size_bytes());
    hash = (hash ^ std::hash<std::string_view>{}(bytes)) * 0x100000001b3u + list.size();
}

/// Takes a value's bits into a hash that tells apart even values that differ by one bit or by their order.
template <class T>
void Stir(std::uint64_t& hash, const T& value) {
    std::array<std::uint32_t, (sizeof(T) + 3) / 4> parts{};
    std::memcpy(parts.data(), &value, sizeof(T));
    for (const std::uint32_t part : parts) {
        hash = (hash ^ part) * 0x9E3779B97F4A7C15u;
        hash ^= hash >> 31;
    }
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

void SetBlend(BlendMode mode) {
    Switch(GL_BLEND, mode != BlendMode::Off);
    // The screen's own alpha stays 1.
    if (mode == BlendMode::Alpha) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    if (mode == BlendMode::Add) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    if (mode == BlendMode::Multiply) glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
}

}  // namespace

GlDevice::GlDevice(bool keepsPicture)
    : _keepsPicture(keepsPicture), _white(OnePixel(WHITE32), false), _screenCopy(Bitmap(), false) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    _wholeScreen.SetPositions(std::array<Vec3, 3>{{{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}}});
    _wholeScreen.SetTriangles(std::array{0, 1, 2});
}

PixelRect GlDevice::PartToDraw(std::span<const DrawList> lists, const ShaderValues& sharedValues,
                               glm::ivec2 screenSize) {
    _next.Clear();
    _next.screenSize = screenSize;
    _next.isComparable = !std::exchange(_sentAhead, false);
    Words words(_next.words);
    words.Put(Vec2(screenSize));
    words.Put(sharedValues);
    words.Put(std::uint64_t{lists.size()});
    _next.headerEnd = _next.words.size();
    for (const DrawList& list : lists) _next.isComparable &= Record(list);
    const PixelRect part = ChangedPart(_drawn, _next);
    // The record made next is made in the one drawn now: where this one had to grow, that one grows with it, so that
    // the next frame does not pay for it again.
    _drawn.words.reserve(_next.words.capacity());
    _drawn.marks.reserve(_next.marks.capacity());
    _drawn.draws.reserve(_next.draws.capacity());
    _drawn.views.reserve(_next.views.capacity());
    std::swap(_next, _drawn);
    // Where the screen may lose what it showed once it is shown, any change draws it all.
    return _keepsPicture || part.IsEmpty() ? part : PixelRect::Whole(screenSize);
}

bool GlDevice::Record(const DrawList& list) {
    Words words(_next.words);
    PictureRecord::View& recorded = _next.views.emplace_back();
    recorded.wordsBegin = _next.words.size();
    const ViewSettings& view = list.Settings();
    words.Put(view.viewProjection);
    words.Put(view.position);
    words.Put(view.forward);
    words.Put(std::uint64_t(view.clear));
    words.Put(view.background);
    words.Put(view.gamma);
    recorded.wordsEnd = _next.words.size();
    recorded.drawsBegin = _next.draws.size();

    // A mesh or a texture at the address of one drawn before is that one only if the card holds it already.
    bool isOnCard = true;
    for (const DrawList::Draw& draw : list.Draws()) {
        Shader& shader = *draw.material->GetShader();
        isOnCard &= shader._onCard != nullptr;
        const GlProgram* program = ProgramOf(shader);
        if (!program) continue;  // draws nothing

        Mesh& mesh = *draw.mesh;
        isOnCard &= mesh._onCard != nullptr;
        if (mesh._isStale) {
            // A screen's mesh may be written anew in every frame with what it held.
            const bool isWorthComparing = mesh._onCard || mesh._isRewrittenOften;
            mesh._contentHash = isWorthComparing ? HashOf(mesh) : ++_meshesSent << 1;
        }
        PictureRecord::Draw& drawn = _next.draws.emplace_back();
        drawn.wordsBegin = _next.words.size();
        drawn.keepsToMesh = program->KeepsToMesh();
        drawn.toScreen = view.viewProjection * draw.toWorld;
        // A screen's mesh is known by what its triangles hold, one by one, so that a picture moved on it redraws
        // only where it was and where it is; and whichever of its meshes holds them, for it takes turns with two.
        drawn.isMarked = mesh._isRewrittenOften;
        if (drawn.isMarked) {
            const MeshMarks& marks = MarksOf(mesh);
            const auto first = marks.triangles.begin() + std::ptrdiff_t(marks.subMeshStarts[draw.subMesh]);
            const auto last = marks.triangles.begin() + std::ptrdiff_t(marks.subMeshStarts[draw.subMesh + 1]);
            drawn.marksBegin = _next.marks.size();
            _next.marks.insert(_next.marks.end(), first, last);
            drawn.marksEnd = _next.marks.size();
            if (const auto box = BoxAround(std::span(first, last))) std::tie(drawn.low, drawn.high) = *box;
        } else {
            words.Put(&mesh);
            words.Put(mesh._contentHash);
            words.Put(std::uint64_t(draw.subMesh));
            drawn.low = mesh.GetBounds().min;
            drawn.high = mesh.GetBounds().max;
        }
        words.Put(draw.toWorld);

        const Material& material = *draw.material;
        words.Put(&shader);
        const Texture* texture = material.MainTexture().get();
        words.Put(texture);
        if (texture) isOnCard &= texture->_onCard && texture->_staleRowsBegin >= texture->_staleRowsEnd;
        words.Put(material.TextureScale());
        words.Put(material.TextureOffset());
        words.Put(material.GetColor());
        words.Put(std::uint64_t(material.Copies()));
        words.Put(material.Values());
        if (program->ReadsTime()) words.Put(Clock::GameTime());
        drawn.wordsEnd = _next.words.size();
    }
    recorded.drawsEnd = _next.draws.size();
    return isOnCard;
}

std::uint64_t GlDevice::HashOf(const Mesh& mesh) {
    std::uint64_t hash = 0;
    Mix(hash, std::span(mesh._positions));
    Mix(hash, std::span(mesh._uvs));
    Mix(hash, std::span(mesh._colors));
    Mix(hash, std::span(mesh._normals));
    Mix(hash, std::span(mesh._tangents));
    for (int subMesh = 0; subMesh < mesh._subMeshCount; ++subMesh) Mix(hash, std::span(mesh._triangles[subMesh]));
    return hash | 1;  // unlike the numbers of meshes sent unhashed
}

const MeshMarks& GlDevice::MarksOf(Mesh& mesh) {
    if (!mesh._marks) mesh._marks = std::make_unique<MeshMarks>();
    MeshMarks& marks = *mesh._marks;
    if (marks.contentHash == mesh._contentHash && !marks.subMeshStarts.empty()) return marks;
    marks.contentHash = mesh._contentHash;

    // These lists keep as much room as the mesh keeps for itself, so that what grows within the mesh's storage, such
    // as a sprite that comes into sight on a screen, grows nothing here either.
    _vertexHashes.reserve(mesh.VertexRoom());
    marks.triangles.reserve(mesh.IndexRoom() / 3);
    marks.subMeshStarts.reserve(mesh._triangles.capacity() + 1);

    // Each corner's hash first, as a corner serves several triangles. A list shorter than the positions is absent.
    const std::size_t count = mesh._positions.size();
    _vertexHashes.resize(count);
    for (std::size_t vertex = 0; vertex < count; ++vertex) {
        std::uint64_t hash = 0;
        Stir(hash, mesh._positions[vertex]);
        if (mesh._uvs.size() >= count) Stir(hash, mesh._uvs[vertex]);
        if (mesh._colors.size() >= count) Stir(hash, mesh._colors[vertex]);
        if (mesh._normals.size() >= count) Stir(hash, mesh._normals[vertex]);
        if (mesh._tangents.size() >= count) Stir(hash, mesh._tangents[vertex]);
        _vertexHashes[vertex] = hash;
    }
    marks.triangles.clear();
    marks.subMeshStarts.assign(1, 0);
    for (int subMesh = 0; subMesh < mesh._subMeshCount; ++subMesh) {
        const std::vector<int>& indices = mesh._triangles[subMesh];
        for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
            TriangleMark triangle{.hash = 0, .low = Vec3(0), .high = Vec3(0)};
            for (std::size_t which = 0; which < 3; ++which) {
                const auto vertex = static_cast<std::size_t>(indices[corner + which]);
                if (vertex >= count) continue;  // the card draws nothing there
                const Vec3 position = mesh._positions[vertex];
                triangle.low = which == 0 ? position : glm::min(triangle.low, position);
                triangle.high = which == 0 ? position : glm::max(triangle.high, position);
                Stir(triangle.hash, _vertexHashes[vertex]);
            }
            marks.triangles.push_back(triangle);
        }
        marks.subMeshStarts.push_back(marks.triangles.size());
    }
    return marks;
}

void GlDevice::BeginFrame(glm::ivec2 screenSize, PixelRect part) {
    _screenSize = screenSize;
    glViewport(0, 0, screenSize.x, screenSize.y);
    // Clears too stay inside the part.
    const bool isWhole = part == PixelRect::Whole(screenSize);
    Switch(GL_SCISSOR_TEST, !isWhole);
    if (!isWhole) glScissor(part.low.x, part.low.y, part.high.x - part.low.x, part.high.y - part.low.y);
    Clear(ClearMode::Color, BLACK);
}

void GlDevice::Draw(const DrawList& list, const ShaderValues& sharedValues) {
    const ViewSettings& view = list.Settings();
    Clear(view.clear, view.background);

    const GlProgram* lastProgram = nullptr;
    const Material* lastMaterial = nullptr;
    for (const DrawList::Draw& draw : list.Draws()) {
        Shader& shader = *draw.material->GetShader();
        GlProgram* program = ProgramOf(shader);
        if (!program) continue;
        if (std::exchange(lastProgram, program) != program) program->Use(view, _screenSize);
        if (std::exchange(lastMaterial, draw.material) != draw.material) {
            SetState(shader.State());
            Bind(draw.material->MainTexture().get());
            program->SetMaterial(*draw.material, sharedValues);
        }
        if (shader.State().depth == DepthMode::Write) _isDepthClean = false;
        if (shader.State().cull != CullMode::Off) {
            const bool isMirrored = glm::determinant(glm::mat3(draw.toWorld)) < 0;
            glFrontFace(isMirrored ? GL_CCW : GL_CW);
        }
        program->SetModel(draw.toWorld);
        DrawMesh(*draw.mesh, draw.subMesh, draw.material->Copies());
    }

    if (view.gamma > 0 && std::abs(view.gamma - 1) > NEUTRAL_GAMMA_RANGE) ApplyGamma(view.gamma);
}

void GlDevice::Finish() {
    // Unlike glFinish, reading a pixel waits on every driver.
    Color32 pixel;
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
}

Bitmap GlDevice::ReadScreen() {
    Bitmap screen(_screenSize.x, _screenSize.y);
    glReadPixels(0, 0, _screenSize.x, _screenSize.y, GL_RGBA, GL_UNSIGNED_BYTE, screen.Row(0));
    for (int y = 0; y < screen.Height(); ++y) {
        std::uint8_t* row = screen.Row(y);
        for (int x = 0; x < screen.Width(); ++x) row[4 * x + 3] = 255;
    }
    return screen;
}

void GlDevice::Clear(ClearMode mode, Color background) {
    GLbitfield buffers = 0;
    if (mode == ClearMode::Color) {
        glClearColor(background.r, background.g, background.b, 1);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    // Flat screens never write depth, and then there is none to wipe. The frame's first clear takes no chances.
    if (mode == ClearMode::Color || (mode == ClearMode::DepthOnly && !_isDepthClean)) {
        SetState({});
        buffers |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
        _isDepthClean = true;
    }
    if (buffers != 0) glClear(buffers);
}

void GlDevice::ApplyGamma(float gamma) {
    if (!_gamma.GetShader()) _gamma.SetShader(Shader::Require("Gamma"));
    GlProgram* program = _gamma.GetShader() ? ProgramOf(*_gamma.GetShader()) : nullptr;
    if (!program) return;

    _gamma.SetFloat("_Gamma", 1 / gamma);
    _screenCopy.CopyScreen(_screenSize);
    SetState(_gamma.GetShader()->State());
    program->Use({}, _screenSize);
    program->SetMaterial(_gamma, {});
    DrawMesh(_wholeScreen, 0);
}

void GlDevice::SetState(DrawState state) {
    if (std::exchange(_state, state) == state) return;
    SetBlend(state.blend);
    Switch(GL_DEPTH_TEST, state.depth != DepthMode::Off);
    glDepthMask(state.depth == DepthMode::Write);
    Switch(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
}

void GlDevice::Bind(Texture* texture) {
    if (!texture) return _white.Bind();

    const int staleBegin = std::exchange(texture->_staleRowsBegin, 0);
    const int staleEnd = std::exchange(texture->_staleRowsEnd, 0);
    if (texture->_onCard) {
        if (staleBegin < staleEnd) texture->_onCard->UpdateRows(texture->_pixels, staleBegin, staleEnd);
        return texture->_onCard->Bind();
    }

    // While its picture is still being made, those made already go to the card, as they would at their first draw.
    while (texture->_decoding.valid() &&
           texture->_decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        const std::shared_ptr<Texture> made = Texture::NextMade();
        if (!made) break;
        SendToCard(*made);  // which may be this one, made in the meantime
        if (made.get() != texture) _sentAhead = true;
    }
    if (texture->_onCard) return texture->_onCard->Bind();
    SendToCard(*texture);
}

void GlDevice::SendToCard(Texture& texture) {
    if (!texture._decoding.valid() && texture._undecoded.empty()) {
        texture._onCard = std::make_unique<GlTexture>(texture._pixels, texture._hasMipmaps);
        return;
    }
    std::optional<Texture::Decoded> decoded = texture._decoding.valid()
                                                  ? texture._decoding.get()
                                                  : Texture::DecodeFile(std::exchange(texture._undecoded, {}));
    if (!decoded) {
        Log::Error("{}: the picture is damaged", texture._file);
        decoded = Texture::Decoded{.pixels = Bitmap(1, 1)};
    }
    texture._onCard = std::make_unique<GlTexture>(decoded->pixels, texture._hasMipmaps, decoded->mipmaps);
    FreeLater(std::move(*decoded));
}

void GlDevice::FreeLater(Texture::Decoded decoded) {
    constexpr std::size_t FREED_HERE = 1 << 20;  // bytes: a smaller picture is gone sooner than a thread is started
    if (static_cast<std::size_t>(decoded.pixels.RowBytes()) * decoded.pixels.Height() < FREED_HERE) return;
    std::erase_if(_freeing, [](const std::future<void>& freeing) {
        return freeing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The picture is moved into the call, so that it ends with the thread rather than with the shared state.
    _freeing.push_back(std::async(
        std::launch::async, [](Texture::Decoded) {}, std::move(decoded)));
}

GlProgram* GlDevice::ProgramOf(Shader& shader) {
    if (!shader._onCard) shader._onCard = std::make_unique<GlProgram>(shader._fullName, shader._source);
    return shader._onCard->IsUsable() ? shader._onCard.get() : nullptr;
}

void GlDevice::DrawMesh(Mesh& mesh, int subMesh, int copies) {
    if (!mesh._onCard) mesh._onCard = std::make_unique<GlMesh>();
    if (std::exchange(mesh._isStale, false)) mesh._onCard->Upload(mesh);
    mesh._onCard->Draw(subMesh, copies);
}

}  // namespace engine
