/*
 * Makes an unlock's data known to reflection and answers questions about its targets and
 * parameters. Parameters are stored as text; the typed getters fetch that text through
 * GetParameter and parse it on each call.
 */
#include "data/profile/GameUnlock.h"

#include "data/Lists.h"
#include "engine/reflection/Reflection.h"
#include "engine/text/Format.h"

void SKeyValuePair::Describe(engine::TypeBuilder<SKeyValuePair>& type) {
    type.Field("Id", &SKeyValuePair::Id).Field("Val", &SKeyValuePair::Val);
}

void GameUnlock::Describe(engine::TypeBuilder<GameUnlock>& type) {
    // `_unlocked` is left out of the fields and shown only as a property, because its lasting
    // value is in the preferences.
    type.Field("_id", &GameUnlock::_id)
        .Field("_type", &GameUnlock::_type)
        .Field("_name", &GameUnlock::_name)
        .Field("_descr", &GameUnlock::_descr)
        .Field("_targets", &GameUnlock::_targets)
        .Field("_icon", &GameUnlock::_icon)
        .Field("_parameters", &GameUnlock::_parameters)
        .Property("Id", &GameUnlock::Id)
        .Property("Type", &GameUnlock::Type)
        .Property("Name", &GameUnlock::Name)
        .Property("Description", &GameUnlock::Description)
        .Property("Icon", &GameUnlock::Icon)
        .Property("Targets", &GameUnlock::Targets)
        .Property("Unlocked", &GameUnlock::Unlocked);
}

std::optional<std::string> GameUnlock::GetTarget() const {
    if (_targets.empty()) return std::nullopt;
    return _targets.front();
}

bool GameUnlock::IsTarget(std::string_view target) const {
    return Lists::Contains(_targets, target);
}

// If a key occurs twice, the first pair counts.
std::optional<std::string> GameUnlock::GetParameter(std::string_view key) const {
    const auto found = std::ranges::find(_parameters, key, &SKeyValuePair::Id);
    if (found == _parameters.end()) return std::nullopt;
    return found->Val;
}

// An absent parameter and an unreadable one both end as none, so a caller who must tell them apart
// needs GetParameter.
std::optional<bool> GameUnlock::GetParameterBool(std::string_view key) const {
    return engine::ParseBool(GetParameter(key).value_or(""));
}

std::optional<int> GameUnlock::GetParameterInt(std::string_view key) const {
    return engine::ParseInt(GetParameter(key).value_or(""));
}
