// A picture that can be drawn with. Texture coordinates start at its lower left.
// `Assets::Load<Texture>("atlases/Menu")` reads <path>.pixels, as the build bakes the atlases, or else <path>.png. It
// takes graphics memory from its first draw until its last holder lets go of it. While frames are drawn, the pictures
// of files that a scene loads are decoded side by side, each on a thread of its own, from the moment that the old
// scene's pictures have been freed, and the first draw waits for what is left; otherwise a picture is decoded when it
// is first drawn.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/content/Asset.h"
#include "engine/render/Bitmap.h"

namespace engine {

class GlTexture;

class Texture : public Asset {
public:
    static void Describe(TypeBuilder<Texture>& type);
    static std::shared_ptr<Texture> LoadFile(std::string_view path);
    /// Starts decoding, each on a thread of its own, the files' pictures loaded since the last call, if frames are
    /// drawn. A change of scene calls it once it has freed what the old scene alone held, and so does every frame.
    static void StartDecoding();
    /// The bytes of the picture that LoadFile would read, and the name of its file; none when there is none.
    static std::optional<std::pair<std::string, std::string>> ReadFile(std::string_view path);
    /// From the bytes of a PNG or JPEG file; none when they are damaged or something else.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);

    explicit Texture(Bitmap pixels);
    ~Texture() override;

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Vec2 Size() const { return _size; }

    /// Empty for a file's texture, whose pixels go straight to the graphics card.
    const Bitmap& Pixels() const { return _pixels; }
    void SetPixels(Bitmap pixels);
    /// Overwrites a part with pixels of the same format, which must fit.
    void Paste(const Bitmap& patch, int x, int y);

private:
    friend class GlDevice;

    Bitmap _pixels;
    glm::ivec2 _size{0};
    std::string _file;                             // where a file's picture came from
    std::string _undecoded;                        // a file's bytes, until the first draw, if they are not decoding
    std::future<std::optional<Bitmap>> _decoding;  // a file's pixels, until the first draw
    bool _hasMipmaps = false;  // smaller copies for drawing at less than half the size; files have them
    int _staleRowsBegin = 0;
    int _staleRowsEnd = 0;
    std::unique_ptr<GlTexture> _onCard;
};

}  // namespace engine
