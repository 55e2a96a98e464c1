/*
 * Reads a baked sheet into a texture and a list of sprites sorted by name. LoadFile parses the
 * text with ReadSprite, which needs the texture's size to turn pixels into texture coordinates, so
 * the texture is loaded first. The constructor sorts the sprites, and Find relies on that order.
 */
#include "engine/render/SpriteSheet.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// tools/bake/Atlas.h tells what a line holds.
std::optional<Sprite> ReadSprite(const std::string& line, Vec2 textureSize) {
    Sprite sprite;
    Vec2 topLeft;
    SpriteBorder& border = sprite.border;
    std::istringstream words(line);
    words >> topLeft.x >> topLeft.y >> sprite.size.x >> sprite.size.y;
    words >> border.left >> border.top >> border.right >> border.bottom >> std::ws;
    // The name is the rest of the line and may hold spaces. A number that could not be read fails
    // the stream, so this one check catches that as well as a missing name.
    if (!std::getline(words, sprite.name)) return {};

    // The sheet counts from the top, texture coordinates from the bottom: in a texture 256 high, a
    // sprite 32 high at top 16 starts at 256 - 16 - 32 = 208, so its region runs from 0.8125 to
    // 0.9375.
    const Vec2 lowerLeft{topLeft.x, textureSize.y - topLeft.y - sprite.size.y};
    sprite.region = Rect::Between(lowerLeft / textureSize, (lowerLeft + sprite.size) / textureSize);
    return sprite;
}

}  // namespace

void SpriteSheet::Describe(TypeBuilder<SpriteSheet>& type) {
    type.Property("TexturePath", &SpriteSheet::TexturePath);
}

std::shared_ptr<SpriteSheet> SpriteSheet::LoadFile(std::string_view name) {
    const std::string path = fmt::format("atlases/{}", name);
    const std::optional<std::string> text = Content::Read(path + ".sheet");
    if (!text) return nullptr;
    if (!Content::Find(path + ".pixels") && !Content::Find(path + ".png")) {
        throw std::runtime_error(path + " has no picture");
    }
    std::shared_ptr<Texture> texture = Assets::Load<Texture>(path);
    if (!texture) return nullptr;

    std::istringstream lines(*text);
    std::string line;
    std::getline(lines, line);  // the digest, which only the baking needs
    std::vector<Sprite> sprites;
    while (std::getline(lines, line)) {
        std::optional<Sprite> sprite = ReadSprite(line, texture->Size());
        if (!sprite)
            throw std::runtime_error(fmt::format("{}.sheet:{}: the line is damaged", path, sprites.size() + 2));
        sprites.push_back(std::move(*sprite));
    }
    return std::make_shared<SpriteSheet>(path, std::move(texture), std::move(sprites));
}

SpriteSheet::SpriteSheet(std::string texturePath, std::shared_ptr<Texture> texture, std::vector<Sprite> sprites)
    : _texturePath(std::move(texturePath)), _texture(std::move(texture)), _sprites(std::move(sprites)) {
    std::ranges::sort(_sprites, {}, &Sprite::name);
}

const Sprite* SpriteSheet::Find(std::string_view name) const {
    // For an unknown name the search stops at the next greater one or at the end, hence the
    // comparison below. The pointer returned is good for as long as the sheet lives.
    const auto found = std::ranges::lower_bound(_sprites, name, std::less<>(), &Sprite::name);
    return found != _sprites.end() && found->name == name ? &*found : nullptr;
}

}  // namespace engine
