// The language that the player's system is set to, as far as the engine can name it.
#pragma once

#include "engine/core/EnumNames.h"

namespace engine {

// clang-format off
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian,
    Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown
};
// clang-format on

EnumNames NamesOf(SystemLanguage);

/// Follows Device::Locale.
SystemLanguage CurrentSystemLanguage();

}  // namespace engine
