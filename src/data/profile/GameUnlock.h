// Something that winning a game makes available, such as a hat. Several records may share an id and unlock together.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/EnumNames.h"

enum class EGameUnlockType { NONE, HAT, PERK, DECOR, CHARACTER };

inline engine::EnumNames NamesOf(EGameUnlockType) {
    return {"NONE", "HAT", "PERK", "DECOR", "CHARACTER"};
}

struct SKeyValuePair {
    static void Describe(engine::TypeBuilder<SKeyValuePair>& type);

    std::string Id;
    std::string Val;
};

class GameUnlock : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<GameUnlock>& type);

    /// Also its key in the preferences.
    const std::string& Id() const { return _id; }
    EGameUnlockType Type() const { return _type; }
    /// A text key, like the description; not the record's own name.
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _descr; }
    const std::string& Icon() const { return _icon; }

    bool Unlocked() const { return _unlocked; }
    void Unlock(bool unlock) { _unlocked = unlock; }

    /// The family members or objects that it is for.
    const std::vector<std::string>& Targets() const { return _targets; }
    std::vector<std::string> GetTargets() const { return _targets; }
    std::optional<std::string> GetTarget() const;
    bool IsTarget(std::string_view target) const;

    const std::vector<SKeyValuePair>& Values() const { return _parameters; }
    std::optional<std::string> GetParameter(std::string_view key) const;
    /// None for a parameter that is absent, empty or not of that type.
    std::optional<bool> GetParameterBool(std::string_view key) const;
    std::optional<int> GetParameterInt(std::string_view key) const;

private:
    std::string _id;
    EGameUnlockType _type = EGameUnlockType::NONE;
    std::string _name;
    std::string _descr;
    std::vector<std::string> _targets;
    std::string _icon;
    std::vector<SKeyValuePair> _parameters;
    bool _unlocked = false;
};
