/*
 * Keeps named sprite items in a list, with a map from each name to its place there, and loads the
 * texture and material that draw them. Look-ups and drawing assets go through Last, the end of the
 * replacement chain, whereas adding, removing and indexing work on this atlas's own list. OnLoaded
 * fills the list from a baked sheet or indexes the authored items. CreateMaterial then loads what
 * is needed for drawing, and UnloadAssets drops it again for each atlas in the chain.
 */
#include "kit/text/sprites/zdAtlas.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/Assets.h"
#include "engine/platform/Device.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"
#include "engine/text/Unicode.h"

namespace {

constexpr int SMALL_DEVICE_MEGABYTES = 256;

}  // namespace

void zdAtlas::ItemInfo::Describe(engine::TypeBuilder<ItemInfo>& type) {
    type.Field("name", &ItemInfo::name)
        .Field("region", &ItemInfo::region)
        .Field("border", &ItemInfo::border)
        .Field("rotated", &ItemInfo::rotated)
        .Field("sizeInPixels", &ItemInfo::sizeInPixels)
        .Field("textureGUID", &ItemInfo::textureGUID)
        .Field("deleted", &ItemInfo::deleted)
        .Field("texture", &ItemInfo::texture);
}

std::weak_ordering zdAtlas::ItemInfo::operator<=>(const ItemInfo& other) const {
    return engine::Collate(name, other.name) <=> 0;
}

// The `texture` and `map` fields are left out, since CreateTexture and RebuildIndexes produce them
// at run time.
void zdAtlas::Describe(engine::TypeBuilder<zdAtlas>& type) {
    type.Field("sheet", &zdAtlas::sheet)
        .Field("_shader", &zdAtlas::_shader)
        .Field("useSmallAtlas", &zdAtlas::useSmallAtlas)
        .Field("textureX1Path", &zdAtlas::textureX1Path)
        .Field("textureX5Path", &zdAtlas::textureX5Path)
        .Field("atlasMaterial", &zdAtlas::atlasMaterial)
        .Field("items", &zdAtlas::items)
        .Field("generator", &zdAtlas::generator)
        .Field("imageFileGUID", &zdAtlas::imageFileGUID)
        .Field("dataFileGUID", &zdAtlas::dataFileGUID)
        .Field("replacementAtlas", &zdAtlas::replacementAtlas)
        .Property("Count", &zdAtlas::Count)
        .Property("Material", &zdAtlas::Material, &zdAtlas::SetMaterial)
        .Property("Texture", &zdAtlas::Texture)
        .Property("Replacement", &zdAtlas::Replacement, &zdAtlas::SetReplacement)
        .Method("CreateMaterial", &zdAtlas::CreateMaterial)
        .Method("UnloadAssets", &zdAtlas::UnloadAssets);
}

void zdAtlas::OnLoaded() {
    // Indexed now, so that the first look-up of a sprite in play allocates nothing.
    if (sheet.empty()) {
        RebuildIndexes();
        return;
    }
    const auto baked = engine::Assets::Load<engine::SpriteSheet>(sheet);
    // Thrown before anything is changed, so a missing sheet leaves the authored items and path as
    // they were.
    if (!baked) throw std::runtime_error("no atlas named " + sheet + " has been baked");

    textureX1Path = baked->TexturePath();
    // The baked sprites replace the authored items instead of joining them, so loading again adds
    // no duplicates.
    items.clear();
    for (const engine::Sprite& sprite : baked->Sprites()) {
        const engine::SpriteBorder& edges = sprite.border;
        items.push_back({.name = sprite.name,
                         .region = sprite.region,
                         .border = {edges.left, edges.right, edges.top, edges.bottom},
                         .sizeInPixels = sprite.size});
    }
    RebuildIndexes();
}

bool zdAtlas::Equals(const zdAtlas* a, const zdAtlas* b) {
    return a == b || (a && b && a->Material() == b->Material());
}

// The pointer leads into the vector of the last atlas, so adding or removing items there can leave
// it dangling.
const zdAtlas::ItemInfo* zdAtlas::Item(std::string_view name) const {
    if (name.empty()) return nullptr;
    const zdAtlas& last = Last();
    // A replacement may be asked before its own index exists. An atlas without items comes through
    // here each time, at the cost of an empty loop.
    if (last.map.empty()) last.RebuildIndexes();
    const auto found = last.map.find(name);
    return found == last.map.end() ? nullptr : &last.items[found->second];
}

void zdAtlas::AddItem(ItemInfo item) {
    AddItems({&item, 1});
}

void zdAtlas::AddItems(std::span<const ItemInfo> added) {
    // Inserting can reallocate `items`, which would leave a span into it pointing at freed memory.
    const std::vector copies(added.begin(), added.end());  // they may be this atlas's own
    items.insert(items.end(), copies.begin(), copies.end());
    RebuildIndexes();
}

void zdAtlas::Remove(std::string_view name) {
    // The name is copied because it may be a view into one of the items, whose strings are moved
    // about during the erasure. Each item with that name goes.
    std::erase_if(items, [removed = std::string(name)](const ItemInfo& item) { return item.name == removed; });
    RebuildIndexes();
}

// The map holds positions, so it must be rebuilt whenever items are added, removed or reordered.
// With duplicate names the last one wins: items a, b, a give a=2 and b=1.
void zdAtlas::RebuildIndexes() const {
    map.clear();
    for (std::size_t i = 0; i < items.size(); ++i) map[items[i].name] = i;
}

std::shared_ptr<engine::Shader> zdAtlas::Shader() {
    if (!_shader) _shader = engine::Shader::Find(engine::Shader::FLAT);
    return _shader;
}

engine::Vec2 zdAtlas::TextureSize() const {
    const zdAtlas& last = Last();
    // With neither a texture nor a material this picks the null texture, so a missing material is
    // never dereferenced.
    const auto& drawn = last.texture || !last.atlasMaterial ? last.texture : last.atlasMaterial->MainTexture();
    return drawn ? drawn->Size() : engine::Vec2();
}

std::shared_ptr<engine::Texture> zdAtlas::TextureX1() const {
    return engine::Assets::Load<engine::Texture>(textureX1Path);
}

std::shared_ptr<engine::Texture> zdAtlas::TextureX5() const {
    return engine::Assets::Load<engine::Texture>(textureX5Path);
}

bool zdAtlas::ShouldUseSmallAtlas() const {
    // The limit is inclusive: a device with 256 megabytes gets the small atlas, one with 257 the
    // full size.
    return useSmallAtlas && engine::Device::Graphics().memoryMegabytes <= SMALL_DEVICE_MEGABYTES;
}

bool zdAtlas::SharesAssetsWith(const zdAtlas& other) const {
    return &Last() == &other.Last();
}

void zdAtlas::CreateMaterial() {
    zdAtlas& last = Last();
    if (!last.atlasMaterial) last.atlasMaterial = std::make_shared<engine::Material>(last.Shader());
    // A material that brings its own main texture keeps it, and nothing is loaded. Texture() can
    // then stay null, which is why TextureSize also asks the material.
    if (last.atlasMaterial->MainTexture()) return;
    CreateTexture();
    last.atlasMaterial->SetMainTexture(last.texture);
}

void zdAtlas::CreateTexture() {
    zdAtlas& last = Last();
    if (!last.texture) last.texture = last.ShouldUseSmallAtlas() ? last.TextureX5() : last.TextureX1();
}

void zdAtlas::UnloadAssets() {
    for (zdAtlas* link : Chain()) {
        // Only this atlas's references are dropped; anyone else who shares the material or texture
        // keeps it alive. The shader is kept for the next CreateMaterial.
        link->atlasMaterial.reset();
        link->texture.reset();
    }
}

std::vector<zdAtlas*> zdAtlas::Chain() const {
    std::vector chain{const_cast<zdAtlas*>(this)};
    // The search stops a ring of replacements: if A defers to B and B to A, the chain from A is A,
    // B and its last is B.
    for (zdAtlas* next = Replacement(); next && std::ranges::find(chain, next) == chain.end();
         next = next->Replacement()) {
        chain.push_back(next);
    }
    return chain;
}

// Without a replacement no chain is built, which spares the common look-up an allocation.
zdAtlas& zdAtlas::Last() const {
    return replacementAtlas ? *Chain().back() : const_cast<zdAtlas&>(*this);
}
