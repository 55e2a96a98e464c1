/*
 * Keeps named values in a list that is searched from the front, and carries them to and from the
 * save file. Set replaces a value in place, so a name occurs once and keeps its position, and the
 * typed readers and Add rely on that.
 */
#include "shelter/events/EventFlags.h"

#include <algorithm>

void EventFlags::Set(std::string_view name, engine::NrbfValue value) {
    for (auto& [flag, stored] : _flags) {
        if (flag == name) {
            stored = std::move(value);
            return;
        }
    }
    _flags.emplace_back(std::string(name), std::move(value));
}

// The pointer leads into _flags, so it must not be kept across a Set, which may append and move
// the elements.
const engine::NrbfValue* EventFlags::Find(std::string_view name) const {
    const auto found = std::ranges::find(_flags, name, &std::pair<std::string, engine::NrbfValue>::first);
    return found == _flags.end() ? nullptr : &found->second;
}

bool EventFlags::Bool(std::string_view name) const {
    const engine::NrbfValue* value = Find(name);
    // The stored type must match exactly: a flag set to the whole number 1 reads as false here.
    const bool* flag = value ? std::get_if<bool>(value) : nullptr;
    return flag && *flag;
}

int EventFlags::Int(std::string_view name) const {
    const engine::NrbfValue* value = Find(name);
    const int* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : 0;
}

std::string EventFlags::Text(std::string_view name) const {
    const engine::NrbfValue* value = Find(name);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string();
}

void EventFlags::Add(std::string_view name, int amount) {
    // Stores an int 0 first so that the loop below finds an entry: adding 2 to an absent flag
    // leaves 2.
    if (!Find(name)) Set(name, 0);
    for (auto& [flag, stored] : _flags) {
        if (flag != name) continue;
        if (int* number = std::get_if<int>(&stored)) *number += amount;
        return;
    }
}

void EventFlags::SaveGame(engine::NrbfWriter& file) const {
    // The count goes first because LoadGame needs it to know how many pairs follow.
    file.WriteCount(_flags.size());
    for (const auto& [name, value] : _flags) {
        file.WriteString(name);
        file.Write(value);
    }
}

void EventFlags::LoadGame(engine::NrbfReader& file) {
    _flags.clear();
    const int count = file.ReadCount();
    for (int i = 0; i < count; ++i) {
        std::string name = file.ReadString();
        engine::NrbfValue value = file.Read();
        if (std::holds_alternative<engine::NrbfEnum>(value)) throw engine::DataError("a flag holds an enumeration");
        // Through Set, a name repeated in the file keeps its first place and takes the last value.
        Set(name, std::move(value));
    }
}
