/*
 * Connects the language table with the kit's manager. Bind has to come first: until it has found
 * or made a manager, SetLanguage does nothing and GetValue hands back its keys.
 */
#include "data/text/Localization.h"

#include <stdexcept>

#include "data/options/Settings.h"
#include "data/text/LanguageBook.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "kit/text/zdLanguageManager.h"

void Localization::Describe(engine::TypeBuilder<Localization>& type) {
    type.Field("_bookAsset", &Localization::_bookAsset)
        .Property("IsAvailable", &Localization::IsAvailable)
        .Method("Bind", &Localization::Bind)
        .Method("GetValue", &Localization::GetValue);
}

void Localization::Bind(std::string_view languageCode) {
    auto* manager = engine::Scene::Find<zdLanguageManager>();
    if (!manager && Settings::Data()) manager = &Settings::Data()->GetObject().Add<zdLanguageManager>();
    if (!manager) return;

    // The manager is stored and given its table before SetLanguage, which works on the stored one
    // and loads from that table. Both stay in place if the code then proves unknown and
    // SetLanguage throws.
    _localLanguageManager = manager;
    manager->SetDataFile(_bookAsset);
    SetLanguage(languageCode);
}

void Localization::SetLanguage(std::string_view code) {
    if (!_localLanguageManager) return;
    const std::optional<zdLanguageCode> language = engine::ParseEnum<zdLanguageCode>(code);
    if (!language) throw std::invalid_argument(std::string(code) + " is no language code");
    _localLanguageManager->LoadLanguage(*language);
}

std::string Localization::GetValue(std::string_view key) const {
    std::string value = _localLanguageManager ? _localLanguageManager->GetValue(key) : std::string();
    // A text that is present but empty counts as missing too, so the player sees the key.
    if (value.empty()) value = key;
    return value;
}

std::string Localized(std::string_view key) {
    const auto settings = Settings::Data();
    return settings ? settings->LocalizationManager().GetValue(key) : std::string(key);
}
