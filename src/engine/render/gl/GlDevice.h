// Carries out draw lists on the window's GL context, sending textures, meshes and shaders over as they are first
// needed.
#pragma once

#include <future>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlTexture.h"

namespace engine {

class GlDevice {
public:
    GlDevice();

    void BeginFrame(glm::ivec2 screenSize);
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
