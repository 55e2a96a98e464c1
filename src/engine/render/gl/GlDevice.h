// Carries out draw lists on the window's GL context, sending textures, meshes and shaders over as they are first
// needed. Where the window keeps what was drawn behind the screen after showing it, a frame draws only where its
// picture differs from the last one.
#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlTexture.h"
#include "engine/render/gl/PictureRecord.h"

namespace engine {

class GlDevice {
public:
    /// `keepsPicture`: whether the screen's picture stays behind it once shown, for the next frame to draw over.
    explicit GlDevice(bool keepsPicture);

    bool KeepsPicture() const { return _keepsPicture; }

    /// Where drawing these lists would change the picture that was drawn last, which the screen shows: nothing when
    /// they draw the same views, draws, meshes, materials and textures on a screen of the same size, and the whole
    /// screen when that is not known or the picture is not kept. Remembers them for the next call.
    PixelRect PartToDraw(std::span<const DrawList> lists, const ShaderValues& sharedValues, glm::ivec2 screenSize);
    /// What the screen shows is no longer known, so the next picture is drawn whole whatever it holds.
    void ForgetDrawn() { _drawn.Clear(); }

    /// The draws that follow change the picture inside `part` alone.
    void BeginFrame(glm::ivec2 screenSize, PixelRect part);
    void Draw(const DrawList& list, const ShaderValues& sharedValues);
    /// Waits until everything has been drawn.
    void Finish();
    Bitmap ReadScreen();

private:
    void Clear(ClearMode mode, Color background);
    void ApplyGamma(float gamma);
    void SetState(DrawState state);
    void Bind(Texture* texture);
    /// Makes the texture's picture, or waits for it, and puts it on the card, bound.
    void SendToCard(Texture& texture);
    static GlProgram* ProgramOf(Shader& shader);
    static void DrawMesh(Mesh& mesh, int subMesh, int copies = 1);
    /// Frees a file's picture once it is on the card, a large one on a thread of its own: handing a scene's atlases
    /// back to the system takes tens of milliseconds that the first frame need not wait for.
    void FreeLater(Texture::Decoded decoded);

    /// Appends what one view would draw to `_next`; false when it holds a mesh, a texture or a shader that is not on
    /// the card yet, or a texture that has changed since it was sent.
    bool Record(const DrawList& list);
    static std::uint64_t HashOf(const Mesh& mesh);
    /// The marks of a mesh's triangles, made anew when what it holds has changed.
    const MeshMarks& MarksOf(Mesh& mesh);

    // The last picture drawn, and the next one; compared, and then swapped.
    PictureRecord _drawn;
    PictureRecord _next;
    /// A texture went to the card ahead of its first draw: one with its address may have been drawn before, so
    /// the next picture does not count on addresses.
    bool _sentAhead = false;
    std::uint64_t _meshesSent = 0;  // that were sent for the first time without their contents hashed
    std::vector<std::uint64_t> _vertexHashes;
    bool _keepsPicture;
    glm::ivec2 _screenSize{0};
    std::optional<DrawState> _state;
    bool _isDepthClean = false;
    GlTexture _white;
    GlTexture _screenCopy;
    Mesh _wholeScreen;
    Material _gamma;
    std::vector<std::future<void>> _freeing;
};

}  // namespace engine
