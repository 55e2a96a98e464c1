// One texture that holds many named sprites, and the material that they are all drawn with. The texture is in memory
// only between CreateMaterial and UnloadAssets. An atlas that names a baked `sheet` takes its items and its texture
// from there. One with a replacement defers to it, and that one to its own, as far as the chain goes.
#pragma once

#include <compare>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "kit/core/zdTypes.h"

namespace engine {
class Material;
class Shader;
class Texture;
}  // namespace engine

class zdAtlas : public engine::Component {
public:
    enum class TextureAtlasGenerator { Internal, TexturePacker };

    /// Items are equal, and ordered, by their names.
    struct ItemInfo {
        static void Describe(engine::TypeBuilder<ItemInfo>& type);

        /// Whether it is drawn as a nine-slice.
        bool HasBorder() const { return border.Horizontal() != 0 || border.Vertical() != 0; }

        bool operator==(const ItemInfo& other) const { return name == other.name; }
        std::weak_ordering operator<=>(const ItemInfo& other) const;

        std::string name;
        engine::Rect region;  // in texture coordinates, from the lower left
        zdMargins border;
        bool rotated = false;
        engine::Vec2 sizeInPixels;

        // Atlas files may carry these; the game never reads them, and draws from the atlas's own texture.
        std::string textureGUID;
        bool deleted = false;
        std::shared_ptr<engine::Texture> texture;
    };

    static void Describe(engine::TypeBuilder<zdAtlas>& type);

    /// Whether both are one atlas or draw with one material. Two atlases that have no material yet are equal too.
    static bool Equals(const zdAtlas* a, const zdAtlas* b);

    /// None for an unknown name. The item is only borrowed.
    const ItemInfo* Item(std::string_view name) const;
    const std::vector<ItemInfo>& Items() const { return Last().items; }
    int Count() const { return static_cast<int>(Items().size()); }

    void AddItem(ItemInfo item);
    void AddItems(std::span<const ItemInfo> added);
    void Remove(std::string_view name);
    void RebuildIndexes() const;

    /// None until CreateMaterial, unless it was authored.
    std::shared_ptr<engine::Material> Material() const { return Last().atlasMaterial; }
    void SetMaterial(std::shared_ptr<engine::Material> value) { Last().atlasMaterial = std::move(value); }
    std::shared_ptr<engine::Shader> Shader();

    /// What CreateTexture loaded, if anything.
    std::shared_ptr<engine::Texture> Texture() const { return Last().texture; }
    /// The pixel size of the loaded texture or else of the material's; zero with neither.
    engine::Vec2 TextureSize() const;
    /// These load the full-size and the small variant.
    std::shared_ptr<engine::Texture> TextureX1() const;
    std::shared_ptr<engine::Texture> TextureX5() const;
    bool ShouldUseSmallAtlas() const;

    zdAtlas* Replacement() const { return replacementAtlas.Get(); }
    void SetReplacement(zdAtlas* value) { replacementAtlas = value; }
    /// Whether the chains of the two atlases meet, so that unloading one unloads the other.
    bool SharesAssetsWith(const zdAtlas& other) const;

    /// Makes the atlas drawable.
    void CreateMaterial();
    void CreateTexture();
    /// Lets go of the material and the texture, along the whole chain.
    void UnloadAssets();

    void OnLoaded() override;

private:
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    /// This atlas and its replacements, up to the first that would come a second time.
    std::vector<zdAtlas*> Chain() const;
    zdAtlas& Last() const;

    std::string sheet;
    std::shared_ptr<engine::Shader> _shader;
    bool useSmallAtlas = false;
    std::string textureX1Path;
    std::string textureX5Path;
    std::shared_ptr<engine::Material> atlasMaterial;
    std::shared_ptr<engine::Texture> texture;
    std::vector<ItemInfo> items;
    TextureAtlasGenerator generator = TextureAtlasGenerator::Internal;
    std::string imageFileGUID;
    std::string dataFileGUID;
    mutable std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> map;  // places in `items`
    engine::Ref<zdAtlas> replacementAtlas;
};

inline engine::EnumNames NamesOf(zdAtlas::TextureAtlasGenerator) {
    return {"Internal", "TexturePacker"};
}
