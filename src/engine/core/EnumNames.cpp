/*
 * Numbers the names once, on construction, and then searches them in order of declaration in both
 * directions.
 */
#include "engine/core/EnumNames.h"

#include "engine/text/Format.h"

namespace engine {

EnumNames::EnumNames(std::initializer_list<Entry> entries) : _entries(entries) {
    int next = 0;
    for (Entry& entry : _entries) {
        entry.number = entry.number.value_or(next);
        // Unsigned addition wraps after the largest int instead of overflowing. A name after
        // {"FURIOUS", 8} gets 9.
        next = static_cast<int>(*entry.number + 1u);
    }
}

std::string EnumNames::NameOf(int number) const {
    for (const Entry& entry : _entries) {
        if (entry.number == number) return std::string(entry.name);
    }
    return std::to_string(number);
}

std::optional<int> EnumNames::NumberOf(std::string_view name) const {
    for (const Entry& entry : _entries) {
        if (entry.name == name) return entry.number;
    }
    // An exact match has been tried first, so names that differ only in case stay distinct.
    const std::string lower = AsciiLower(name);
    for (const Entry& entry : _entries) {
        if (AsciiLower(entry.name) == lower) return entry.number;
    }
    return std::nullopt;
}

}  // namespace engine
