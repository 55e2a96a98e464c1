#include "kit/text/zdLanguageManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/text/Format.h"
#include "kit/core/zdControl.h"

namespace {

using enum engine::SystemLanguage;
using enum zdLanguageCode;

// clang-format off
constexpr std::pair<engine::SystemLanguage, zdLanguageCode> SYSTEM_LANGUAGES[] = {
    {Afrikaans, AF}, {Arabic, AR}, {Basque, EU}, {Belarusian, BE}, {Bulgarian, BG}, {Catalan, CA}, {Chinese, ZH},
    {Czech, CS}, {Danish, DA}, {Dutch, NL}, {English, EN}, {Estonian, ET}, {Faroese, FO}, {Finnish, FI},
    {French, FR}, {German, DE}, {Greek, EL}, {Hebrew, HE}, {Hungarian, HU}, {Icelandic, IS}, {Indonesian, ID},
    {Italian, IT}, {Japanese, JA}, {Korean, KO}, {Latvian, LV}, {Lithuanian, LT}, {Norwegian, NO}, {Polish, PL},
    {Portuguese, PT}, {Romanian, RO}, {Russian, RU}, {SerboCroatian, SH}, {Slovak, SK}, {Slovenian, SL},
    {Spanish, ES}, {Swedish, SV}, {Thai, TH}, {Turkish, TR}, {Ukrainian, UK}, {Vietnamese, VI}, {Unknown, EN}
};
// clang-format on

/// Returns the position after the row. An empty last cell is not kept.
std::size_t ParseRow(std::string_view text, std::size_t position, std::vector<std::string>& cells) {
    cells.assign(1, {});
    bool isQuoted = false;
    while (position < text.size()) {
        const char character = text[position++];
        if (character == '\n' && !isQuoted) break;
        if (character == ',' && !isQuoted) {
            cells.emplace_back();
        } else if (character != '"') {
            cells.back() += character;
        } else if (isQuoted && position < text.size() && text[position] == '"') {
            cells.back() += text[position++];
        } else {
            isQuoted = !isQuoted;
        }
    }
    if (cells.back().empty()) cells.pop_back();
    return position;
}

}  // namespace

void zdLanguageManager::Describe(engine::TypeBuilder<zdLanguageManager>& type) {
    type.Field("currentLanguage", &zdLanguageManager::currentLanguage)
        .Field("dataFile", &zdLanguageManager::dataFile)
        .Property("CurrentLanguage", &zdLanguageManager::CurrentLanguage)
        .Property("DataFile", &zdLanguageManager::DataFile, &zdLanguageManager::SetDataFile)
        .Method("LoadLanguage", &zdLanguageManager::LoadLanguage)
        .Method("GetValue", &zdLanguageManager::GetValue);
}

void zdLanguageManager::SetDataFile(std::shared_ptr<engine::TextAsset> value) {
    if (value == dataFile) return;
    dataFile = std::move(value);
    LoadLanguage(currentLanguage);
}

void zdLanguageManager::LoadLanguage(zdLanguageCode language) {
    currentLanguage = language;
    strings.clear();
    if (dataFile) ParseDataFile();

    const std::vector<zdControl*> controls = GetObject().FindAllBelow<zdControl>();
    for (zdControl* control : controls) {
        if (control->GetObject().IsActiveInScene()) control->Localize();
    }
}

std::string zdLanguageManager::GetValue(std::string_view key) const {
    std::string name(key);
    const auto found = strings.find(name);
    return found == strings.end() ? name : found->second;
}

zdLanguageCode zdLanguageManager::SystemLanguageToLanguageCode(engine::SystemLanguage language) {
    for (const auto& [known, code] : SYSTEM_LANGUAGES) {
        if (known == language) return code;
    }
    throw std::invalid_argument("Unknown system language: " + engine::EnumName(language));
}

void zdLanguageManager::OnFirstActivation() {
    const bool isChosen = currentLanguage != None;
    LoadLanguage(isChosen ? currentLanguage : SystemLanguageToLanguageCode(engine::CurrentSystemLanguage()));
}

void zdLanguageManager::ParseDataFile() {
    const std::string unified = engine::ReplaceAll(dataFile->Text(), "\r\n", "\n");
    const std::string_view text = engine::Trim(unified);

    std::vector<std::string> cells;
    std::size_t position = ParseRow(text, 0, cells);
    const std::size_t column = std::ranges::find(cells, engine::EnumName(currentLanguage)) - cells.begin();
    if (column == cells.size()) return;

    while (position < text.size()) {
        position = ParseRow(text, position, cells);
        if (!cells.empty()) strings[cells[0]] = column < cells.size() ? cells[column] : "";
    }
}
