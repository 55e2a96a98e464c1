// Reads, writes and calls into the running game by name, with values as JSON.
// A reference is `Type.member.member[2]` on the first live component of that type, or `Object/Path:Type.member`.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

class Probe {
public:
    static nlohmann::json Get(std::string_view reference);
    static void Set(std::string_view reference, const nlohmann::json& value);
    static nlohmann::json Call(std::string_view reference, const nlohmann::json& arguments);
};
