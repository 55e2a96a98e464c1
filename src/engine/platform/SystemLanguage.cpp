/*
 * Walks a constant table of locale and language codes to turn what Device reports into a
 * SystemLanguage, and gives the enumerators their printable names.
 */
#include "engine/platform/SystemLanguage.h"

#include "engine/platform/Device.h"

namespace engine {

namespace {

using enum SystemLanguage;

// One row of the table. The name views a string literal, so the whole table can be constexpr and
// owns no memory.
struct LocaleName {
    std::string_view name;
    SystemLanguage language;
};

// Whole locales come before bare languages.
// clang-format off
constexpr LocaleName LOCALES[] = {
    {"zh_CN", ChineseSimplified}, {"zh_SG", ChineseSimplified}, {"zh_TW", ChineseTraditional},
    {"zh_HK", ChineseTraditional}, {"af", Afrikaans}, {"ar", Arabic}, {"eu", Basque}, {"be", Belarusian},
    {"bg", Bulgarian}, {"ca", Catalan}, {"zh", Chinese}, {"cs", Czech}, {"da", Danish}, {"nl", Dutch},
    {"en", English}, {"et", Estonian}, {"fo", Faroese}, {"fi", Finnish}, {"fr", French}, {"de", German},
    {"el", Greek}, {"he", Hebrew}, {"hu", Hungarian}, {"is", Icelandic}, {"id", Indonesian}, {"it", Italian},
    {"ja", Japanese}, {"ko", Korean}, {"lv", Latvian}, {"lt", Lithuanian}, {"no", Norwegian}, {"pl", Polish},
    {"pt", Portuguese}, {"ro", Romanian}, {"ru", Russian}, {"sh", SerboCroatian}, {"sk", Slovak}, {"sl", Slovenian},
    {"es", Spanish}, {"sv", Swedish}, {"th", Thai}, {"tr", Turkish}, {"uk", Ukrainian}, {"vi", Vietnamese},
    {"nb", Norwegian}, {"nn", Norwegian}, {"sr", SerboCroatian}, {"hr", SerboCroatian}
};
// clang-format on

}  // namespace

// The names stand in the order of the enumerators in the header, with Unknown last; a language
// added there needs its name at the same place here.
EnumNames NamesOf(SystemLanguage) {
    // clang-format off
    return {
        "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish",
        "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian",
        "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish",
        "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai",
        "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Unknown"
    };
    // clang-format on
}

SystemLanguage CurrentSystemLanguage() {
    const std::string locale = Device::Locale();
    const std::string language = Device::Language();
    // The first row that equals either code wins, so the order of the table decides. With locale
    // "zh_TW" and language "zh", the row "zh_TW" comes before "zh" and gives ChineseTraditional;
    // with "pt_BR" and "pt", only "pt" matches and gives Portuguese.
    for (const LocaleName& known : LOCALES) {
        if (known.name == locale || known.name == language) return known.language;
    }
    // Neither code is in the table.
    return Unknown;
}

}  // namespace engine
