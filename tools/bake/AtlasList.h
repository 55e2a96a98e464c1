// Reads `atlases.yaml`, which maps each atlas's name to the sets (folders of pictures) that go into it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct AtlasRecipe {
    std::string name;
    std::vector<std::filesystem::path> pictures;  // in a fixed order
};

/// A folder without the list has no atlases. Throws when the list is malformed.
std::vector<AtlasRecipe> ReadAtlasList(const std::filesystem::path& artFolder);

}  // namespace bake
