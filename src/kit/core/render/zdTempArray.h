// A small cache of arrays by exact length, for lists that are filled, handed to the engine and forgotten at once.
// The next caller who asks for the same length gets the same array, with whatever was left in it.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/Service.h"

template <class T>
class zdTempArray {
public:
    static std::span<T> Obtain(int length, int maxCacheSize = 128) {
        auto& cache = engine::Service<zdTempArray>()._cache;
        auto found = std::ranges::find_if(cache, [length](const auto& array) { return std::ssize(array) == length; });
        if (found == cache.end()) {
            if (!cache.empty() && std::ssize(cache) >= maxCacheSize) cache.pop_back();
            found = cache.emplace(cache.end(), length);
        }
        std::rotate(cache.begin(), found, found + 1);
        return cache.front();
    }

    static void Clear() { engine::Service<zdTempArray>()._cache.clear(); }

private:
    std::vector<std::vector<T>> _cache;  // the most recently used first
};
