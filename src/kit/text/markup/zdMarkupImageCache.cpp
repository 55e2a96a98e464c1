/*
 * Keeps loaded textures in one map shared through the engine's service, with lower-case keys so
 * that any spelling of a path meets the same entry. Textures are handed out as shared pointers, so
 * one that is still held outlives Unload and Clear.
 */
#include "kit/text/markup/zdMarkupImageCache.h"

#include <unordered_map>

#include "engine/content/Assets.h"
#include "engine/core/Service.h"
#include "engine/render/Texture.h"
#include "engine/text/Unicode.h"

namespace {

struct CachedImages : std::unordered_map<std::string, std::shared_ptr<engine::Texture>> {};

}  // namespace

std::shared_ptr<engine::Texture> zdMarkupImageCache::Load(std::string_view path) {
    const std::string key = engine::ToLower(path);
    const CachedImages& images = engine::Service<CachedImages>();
    if (const auto found = images.find(key); found != images.end()) return found->second;

    auto texture = engine::Assets::Load<engine::Texture>(key);
    // A failed load is not remembered, so the next request for that path asks the content again.
    if (texture) Load(key, texture);
    return texture;
}

void zdMarkupImageCache::Load(std::string_view name, std::shared_ptr<engine::Texture> texture) {
    engine::Service<CachedImages>()[engine::ToLower(name)] = std::move(texture);
}

void zdMarkupImageCache::Unload(std::string_view name) {
    engine::Service<CachedImages>().erase(engine::ToLower(name));
}

void zdMarkupImageCache::Clear() {
    engine::Service<CachedImages>().clear();
}
