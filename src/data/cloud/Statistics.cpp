/*
 * Turns a list of records into a blob and back, refusing a repeated key in either direction.
 * WriteStatistics and TakeRecord must keep the same order of fields, since the blob does not name
 * them and each Take call cuts what it reads from the front of the view.
 */
#include "data/cloud/Statistics.h"

#include <algorithm>
#include <bit>
#include <set>

#include "engine/storage/Bytes.h"

namespace {

constexpr int RESERVED = 0;
constexpr int INT_TAG = 0;
constexpr int FLOAT_TAG = 1;

bool HasDistinctKeys(const Statistics& statistics) {
    std::set<std::string_view> keys;
    return std::ranges::all_of(statistics, [&keys](const Statistic& record) { return keys.insert(record.key).second; });
}

Statistic TakeRecord(std::string_view& blob) {
    Statistic record{std::string(engine::TakeText(blob)), std::monostate()};
    // Any other tag leaves the value as std::monostate, and no value bytes are read for it.
    const int tag = engine::TakeInt(blob);
    if (tag == INT_TAG) record.value = engine::TakeInt(blob);
    if (tag == FLOAT_TAG) record.value = std::bit_cast<float>(engine::TakeInt(blob));
    return record;
}

}  // namespace

std::optional<std::string> WriteStatistics(const Statistics& statistics) {
    if (!HasDistinctKeys(statistics)) return std::nullopt;

    std::string blob;
    engine::PutInt(blob, RESERVED);
    engine::PutInt(blob, static_cast<int>(statistics.size()));
    // A list of one record, key "a" and integer 5, makes 4 + 4 + 2 + 4 + 4 = 18 bytes.
    for (const Statistic& record : statistics) {
        engine::PutText(blob, record.key);
        engine::PutInt(blob, static_cast<int>(record.value.index()));
        if (const auto* whole = std::get_if<int>(&record.value)) engine::PutInt(blob, *whole);
        if (const auto* number = std::get_if<float>(&record.value)) engine::PutInt(blob, std::bit_cast<int>(*number));
    }
    return blob;
}

std::optional<Statistics> ReadStatistics(std::string_view blob) {
    Statistics statistics;
    // An empty blob counts as no records, not as damage.
    if (blob.empty()) return statistics;
    try {
        engine::TakeInt(blob);  // reserved
        for (int left = engine::TakeInt(blob); left > 0 && !blob.empty(); --left)
            statistics.push_back(TakeRecord(blob));
    } catch (const engine::DataError&) {
        return std::nullopt;
    }
    if (!HasDistinctKeys(statistics)) return std::nullopt;
    return statistics;
}
