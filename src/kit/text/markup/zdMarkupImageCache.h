// The textures that rich texts show, by their paths in any case. They stay until they are unloaded.
#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Texture;
}

class zdMarkupImageCache {
public:
    /// None when the content has no such picture.
    static std::shared_ptr<engine::Texture> Load(std::string_view path);
    /// Lets markup show a texture that was made in code.
    static void Load(std::string_view name, std::shared_ptr<engine::Texture> texture);
    static void Unload(std::string_view name);
    static void Clear();
};
