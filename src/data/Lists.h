// Small operations on the plain lists in which the game keeps its names.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"

namespace Lists {

inline bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

inline int Count(const std::vector<std::string>& names, std::string_view name) {
    return static_cast<int>(std::ranges::count(names, name));
}

inline void AddOnce(std::vector<std::string>& names, std::string_view name) {
    if (!Contains(names, name)) names.emplace_back(name);
}

/// Nothing for a count below 1.
inline void AddTimes(std::vector<std::string>& names, std::string_view name, int count) {
    names.insert(names.end(), std::max(count, 0), std::string(name));
}

/// Returns whether there was one.
inline bool RemoveFirst(std::vector<std::string>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return false;
    names.erase(found);
    return true;
}

/// A uniform draw from a list that is not empty.
template <class T>
const T& Pick(const std::vector<T>& entries) {
    return entries[engine::Random::Int(0, static_cast<int>(entries.size()))];
}

}  // namespace Lists
