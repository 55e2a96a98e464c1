// A picture that can be drawn with. Texture coordinates start at its lower left.
// `Assets::Load<Texture>("atlases/Menu")` reads <path>.pixels, as the build bakes the atlases, or else <path>.png. It
// takes graphics memory from its first draw until its last holder lets go of it. While frames are drawn, the file is
// read, decoded and given its smaller copies on a thread of its own from the moment it is loaded, so that the pictures
// of a scene are made side by side while the scene is built, and the first draw waits for what is left, sending those
// that are made to the card meanwhile; otherwise a picture is made when it is first drawn.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/render/Bitmap.h"

namespace engine {

class GlTexture;

class Texture : public Asset {
public:
    /// A file's picture has smaller copies down to this one. The padding of the atlases keeps their pictures apart
    /// that far.
    static constexpr int SMALLEST_MIPMAP = 2;

    /// A file's picture, with its smaller copies, each half the one before.
    struct Decoded {
        Bitmap pixels;
        std::vector<Bitmap> mipmaps;
    };

    static void Describe(TypeBuilder<Texture>& type);
    static std::shared_ptr<Texture> LoadFile(std::string_view path);
    /// Starts decoding, each on a thread of its own, the files' pictures that were loaded while no frames were drawn,
    /// if they are now. Every frame calls it, and so does a change of scene.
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

    /// Reads the file and makes its picture; none when it is damaged. Safe on any thread.
    static std::optional<Decoded> DecodeFile(const std::filesystem::path& file);
    static void StartDecodingNow(const std::shared_ptr<Texture>& texture);
    /// A texture whose picture is made and still waits for its first draw; none while none is.
    static std::shared_ptr<Texture> NextMade();

    Bitmap _pixels;
    glm::ivec2 _size{0};
    std::string _file;                              // where a file's picture came from, in the content
    std::filesystem::path _undecoded;               // a file, until the first draw, if it is not decoding
    std::future<std::optional<Decoded>> _decoding;  // a file's picture, until the first draw
    bool _hasMipmaps = false;  // smaller copies for drawing at less than half the size; files have them
    int _staleRowsBegin = 0;
    int _staleRowsEnd = 0;
    std::unique_ptr<GlTexture> _onCard;
};

}  // namespace engine
