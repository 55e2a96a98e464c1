/*
 * Keeps the chosen language as an index into the supported languages and derives its code, text
 * key and wrapping from that. LoadSupportedLanguages has to fill the list first: until then codes
 * are refused and the current code is the fallback. Each change of the index or the list ends in
 * PublishLanguage, so that the word wrapper and the font follow.
 */
#include "data/options/Settings.h"

#include <algorithm>

#include "data/Tags.h"
#include "data/base/WordWrapper.h"
#include "engine/font/Font.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/text/Format.h"

namespace {

using engine::SystemLanguage;

struct KnownLanguage {
    const char* code;
    SystemLanguage system;
    std::string_view name;  // empty for one that cannot be chosen by name
};

constexpr KnownLanguage LANGUAGES[] = {
    {"EN", SystemLanguage::English, "english"}, {"ZH", SystemLanguage::Chinese, ""},
    {"FR", SystemLanguage::French, "french"},   {"DE", SystemLanguage::German, "german"},
    {"IT", SystemLanguage::Italian, "italian"}, {"JA", SystemLanguage::Japanese, "japanese"},
    {"PL", SystemLanguage::Polish, "polish"},   {"BR", SystemLanguage::Portuguese, "brazillian"},
    {"RU", SystemLanguage::Russian, "russian"}, {"ES", SystemLanguage::Spanish, "spanish"},
};

constexpr char LANGUAGE_NAME_PREFIX[] = "lang_";

// A search without a match yields the end of the table, which must not be dereferenced.
const char* CodeOf(const KnownLanguage* found) {
    return found == std::end(LANGUAGES) ? Settings::FALLBACK_LANGUAGE : found->code;
}

}  // namespace

std::string Settings::GetDefLanguage() {
    return CodeOf(std::ranges::find(LANGUAGES, engine::CurrentSystemLanguage(), &KnownLanguage::system));
}

void Settings::SelectLanguageByName(std::string_view name) {
    // An empty name must not reach the search, where it would match the ZH row. "german" gives DE,
    // and an unknown name gives the fallback.
    SelectLanguage(name.empty() ? FALLBACK_LANGUAGE : CodeOf(std::ranges::find(LANGUAGES, name, &KnownLanguage::name)));
}

std::string Settings::CurrentLanguageCode() const {
    // SetSelectedLanguage stores any index unchecked, so the range is tested here.
    if (_selectedLanguage < 0 || _selectedLanguage >= std::ssize(_supportedLanguages)) return FALLBACK_LANGUAGE;
    return _supportedLanguages[_selectedLanguage];
}

bool Settings::DoesCurrentLanguageWordwrap() const {
    const std::string code = CurrentLanguageCode();
    // Korean has no row in LANGUAGES, but its code can still come from a table's heading.
    return code == Tags::JAPANESE_CODE || code == Tags::CHINESE_CODE || code == Tags::KOREAN_CODE;
}

void Settings::SetSelectedLanguage(int index) {
    _selectedLanguage = index;
    PublishLanguage();
}

void Settings::PublishLanguage() const {
    // The wrapper and the font are shared, so only the shared Settings may change them.
    if (Data() != this) return;
    WordWrapper::GetInstance().SetLanguageWraps(DoesCurrentLanguageWordwrap());
    // The languages that mark their breaks are those written in the Japanese font's letters.
    engine::Font::SetFallbackDrawsLatin(DoesCurrentLanguageWordwrap());
}

bool Settings::SelectLanguage(std::string_view code) {
    const auto found = std::ranges::find(_supportedLanguages, code);
    if (found == _supportedLanguages.end()) return false;
    SetSelectedLanguage(static_cast<int>(found - _supportedLanguages.begin()));
    return true;
}

void Settings::SelectLanguage() {
    const std::string code = CurrentLanguageCode();
    // An empty column in the heading gives an empty code, which would leave a bare prefix as the
    // key. JA gives "lang_JA".
    _selectedLanguageStr = LANGUAGE_NAME_PREFIX + (code.empty() ? FALLBACK_LANGUAGE : code);
    PublishLanguage();
}

void Settings::StepLanguage(int step) {
    const int count = static_cast<int>(_supportedLanguages.size());
    // Adding `count` keeps the remainder from going negative: of three languages, one step back
    // from 0 is (0 - 1 + 3) % 3 = 2. An empty list is skipped, as it would divide by zero.
    if (count > 0) _selectedLanguage = (std::clamp(_selectedLanguage, 0, count - 1) + step + count) % count;
    SelectLanguage();
}

// Drops the first column, so "Key;EN;JA" gives EN and JA. A heading with a single column keeps the
// old list. The index is not touched and may now mean another language, hence the publishing.
void Settings::LoadSupportedLanguages(std::string_view bookText) {
    std::string heading(engine::TrimEnd(bookText.substr(0, bookText.find('\n'))));
    std::ranges::replace(heading, DEFAULT_DATA_SEPARATOR, DEFAULT_BOOK_SEPARATOR);
    const std::vector<std::string_view> columns = engine::Split(heading, DEFAULT_BOOK_SEPARATOR);
    if (columns.size() > 1) _supportedLanguages.assign(columns.begin() + 1, columns.end());
    PublishLanguage();
}

void Settings::SetDelimiter() {
    if (!DoesCurrentLanguageWordwrap()) return;
    WordWrapper::GetInstance().SetWordSeparator("");
    WordWrapper::GetInstance().SetDefaultDelimiter(Tags::WORD_DELIMITER);
}
