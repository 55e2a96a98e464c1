// The names of an enumeration's values, for content files, logs and bindings. Declare them beside the enumeration:
//
//     inline engine::EnumNames NamesOf(EMood) { return {"CALM", "CROSS", {"FURIOUS", 8}}; }
//
// A name without a number follows the one before it. Content gives a set of flags as a list of names.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class EnumNames {
public:
    struct Entry {
        Entry(const char* name) : name(name) {}
        template <class Number>
        Entry(const char* name, Number number) : name(name), number(static_cast<int>(number)) {}

        std::string_view name;
        std::optional<int> number;
    };

    EnumNames() = default;
    EnumNames(std::initializer_list<Entry> entries);

    /// The first name of a number, or its digits when it has none.
    std::string NameOf(int number) const;
    /// Ignores case.
    std::optional<int> NumberOf(std::string_view name) const;

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

template <class Enum>
const EnumNames& AllNames() {
    static const EnumNames names = NamesOf(Enum{});
    return names;
}

template <class Enum>
std::string EnumName(Enum value) {
    return AllNames<Enum>().NameOf(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> number = AllNames<Enum>().NumberOf(name);
    return number ? std::optional(static_cast<Enum>(*number)) : std::nullopt;
}

}  // namespace engine
