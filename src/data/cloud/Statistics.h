// Records on their way to or from the cloud, and the blob in which they travel.
//
// The blob is a reserved 0, a count, and for each record its key (a 7-bit length and UTF-8), a tag (0 integer, 1 float)
// and its value. Numbers take four bytes, lowest first. A record with another tag has no value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct Statistic {
    std::string key;
    std::variant<int, float, std::monostate> value;  // the index is the tag

    bool operator==(const Statistic&) const = default;
};

using Statistics = std::vector<Statistic>;

/// None when a key stands twice.
std::optional<std::string> WriteStatistics(const Statistics& statistics);
/// None when the blob ends inside a record or names a key twice. One that ends between two records is read so far.
std::optional<Statistics> ReadStatistics(std::string_view blob);
