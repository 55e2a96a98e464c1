// Loads assets and object templates by path and keeps one of each.
// What is missing or of another type gives none in silence; what is damaged gives none and is logged once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/reflection/Reflection.h"

namespace engine {

class Object;

/// Whether a load gives the one shared instance or reads a private one that its user may change.
enum class Sharing { Shared, Fresh };

class Assets {
public:
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path, Sharing sharing = Sharing::Shared) {
        return std::static_pointer_cast<T>(Load(TypeOf<T>(), path, sharing));
    }

    /// The records of a type in a folder of content/resources and its sub-folders, in order of their paths.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder, Sharing sharing = Sharing::Shared) {
        std::vector<std::shared_ptr<T>> records;
        for (const std::string& path : ListRecords(folder)) {
            if (auto record = Load<T>(path, sharing)) records.push_back(std::move(record));
        }
        return records;
    }

    static std::shared_ptr<Asset> Load(const Type& type, std::string_view path, Sharing sharing = Sharing::Shared);
    static std::vector<std::string> ListRecords(std::string_view folder);

    /// The top object of content/templates/<path>.yaml, which lasts as long as the world.
    static Object* LoadTemplate(std::string_view path);

    /// Forgets the assets that nobody else holds.
    static void FreeUnused();
};

}  // namespace engine
