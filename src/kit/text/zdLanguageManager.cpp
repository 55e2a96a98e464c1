/*
 * Holds the texts of the current language by key and has the controls below its object localize
 * themselves when a language is loaded. LoadLanguage does the work for both first activation and a
 * new data file: it reads the file if needed, builds the language's column on first use, and then
 * tells the controls. `strings` points into `columns`, which ReadDataFile clears, so a column has
 * to be chosen again after every read, as LoadLanguage does.
 */
#include "kit/text/zdLanguageManager.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/core/Log.h"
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
    // Compares the asset pointers, so the same asset is parsed once, however often the language
    // changes.
    if (dataFile != readFile) ReadDataFile();
    auto found = columns.find(language);
    // The column is kept even when it is empty, so a language that the table lacks is searched for
    // only once per file.
    if (found == columns.end()) found = columns.emplace(language, ReadColumn(language)).first;
    strings = &found->second;

    const std::vector<zdControl*> controls = GetObject().FindAllBelow<zdControl>();
    for (zdControl* control : controls) {
        if (control->GetObject().IsActiveInScene()) control->Localize();
    }
}

// Falls back to the key itself when no language is loaded or the key is not in the table, so a
// missing text shows up as its key. A key whose cell is missing gives an empty text instead.
std::string zdLanguageManager::GetValue(std::string_view key) const {
    if (!strings) return std::string(key);
    const auto found = strings->find(key);
    return std::string(found == strings->end() ? key : found->second);
}

// Unknown has its own entry and gives EN; only a language that is not in the list throws.
zdLanguageCode zdLanguageManager::SystemLanguageToLanguageCode(engine::SystemLanguage language) {
    for (const auto& [known, code] : SYSTEM_LANGUAGES) {
        if (known == language) return code;
    }
    throw std::invalid_argument("Unknown system language: " + engine::EnumName(language));
}

void zdLanguageManager::OnFirstActivation() {
    // None stands for no choice, and the system's language is taken instead.
    const bool isChosen = currentLanguage != None;
    LoadLanguage(isChosen ? currentLanguage : SystemLanguageToLanguageCode(engine::CurrentSystemLanguage()));
}

void zdLanguageManager::ReadDataFile() {
    columns.clear();
    table = {};
    // Noted before the test for null, so that a removed file also counts as read, with its old
    // texts gone.
    readFile = dataFile;
    if (!dataFile) return;
    table = ReadLanguageTable(dataFile->Text());
    const std::string name = dataFile->Name().empty() ? "the language table" : dataFile->Name();
    for (const auto& [line, what] : table.damage)
        engine::Log::Error("{}:{}: {}; the row is left out", name, line, what);
    if (table.rows.empty()) engine::Log::Error("{}: the table is empty", name);
}

zdLanguageManager::Column zdLanguageManager::ReadColumn(zdLanguageCode language) const {
    Column texts;
    if (table.rows.empty()) return texts;
    const std::vector<std::string>& heading = table.rows.front().cells;
    // Gives the heading's length when no cell equals the code's name exactly; the column then
    // stays empty and GetValue returns the keys.
    const std::size_t column = std::ranges::find(heading, engine::EnumName(language)) - heading.begin();
    if (column == heading.size()) return texts;
    for (const zdTableRow& row : std::span(table.rows).subspan(1)) {
        // The first cell is the key, and if a key occurs twice the later row wins. With a heading
        // of three cells and DE as the third, the column is 2, and a row of only two cells gets an
        // empty text for DE.
        texts[row.cells[0]] = column < row.cells.size() ? std::string_view(row.cells[column]) : std::string_view();
    }
    return texts;
}
