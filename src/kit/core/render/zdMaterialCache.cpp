/*
 * Keeps a list of interchangeable materials for each base material and an index of the next one to
 * hand out. Lookup advances the index, adding a copy when the list runs out, and Reset sets it
 * back to zero.
 */
#include "kit/core/render/zdMaterialCache.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/render/Material.h"

using engine::Material;

namespace {

struct Cache {
    std::shared_ptr<Material> Obtain() {
        if (currentIndex == instances.size()) {
            const Material& base = *instances.front();
            instances.push_back(std::make_shared<Material>(base));
            // The size already counts the new copy, so three lookups after a reset give the base,
            // Copy 2 and Copy 3.
            instances.back()->SetName(fmt::format("{} (Copy {})", base.Name(), instances.size()));
        }
        return instances[currentIndex++];
    }

    std::vector<std::shared_ptr<Material>> instances;  // the base material and then its copies
    std::size_t currentIndex = 0;
};

struct Caches {
    std::unordered_map<const Material*, Cache> byBaseMaterial;
};

}  // namespace

std::shared_ptr<Material> zdMaterialCache::Lookup(const std::shared_ptr<Material>& baseMaterial) {
    if (!baseMaterial) {
        engine::Log::Error("Cache lookup on null material");
        return nullptr;
    }
    Cache& cache = engine::Service<Caches>().byBaseMaterial[baseMaterial.get()];
    if (cache.instances.empty()) cache.instances.push_back(baseMaterial);
    return cache.Obtain();
}

void zdMaterialCache::Reset() {
    auto& caches = engine::Service<Caches>().byBaseMaterial;
    // A count of 1 means that only the cache still holds the base. Its copies leave the cache with
    // it.
    std::erase_if(caches, [](const auto& entry) { return entry.second.instances.front().use_count() == 1; });
    for (auto& [base, cache] : caches) cache.currentIndex = 0;
}

void zdMaterialCache::Clear() {
    engine::Service<Caches>().byBaseMaterial.clear();
}
