// Cuts the text of a plain label into tokens. `zdMarkupTokenizer` also knows the inline tags [color ...], [/color] and
// [sprite "..."]; to `zdPlainTextTokenizer` they are text like any other. Carriage returns make no token.
#pragma once

#include <string_view>
#include <vector>

#include "kit/text/fonts/zdMarkupToken.h"

class zdMarkupTokenizer {
public:
    static std::vector<zdMarkupToken> Tokenize(std::u32string_view source);
};

class zdPlainTextTokenizer {
public:
    static std::vector<zdMarkupToken> Tokenize(std::u32string_view source);
};
