/*
 * Implements a token of marked-up text: a range of the source, given by the offsets of its first
 * and last characters, plus a list of key and value tokens as attributes.
 */
#include "kit/text/fonts/zdMarkupToken.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/text/Unicode.h"

zdMarkupToken zdMarkupToken::Obtain(std::u32string_view source, zdMarkupTokenType type, int startIndex, int endIndex) {
    // Signed, so that for an empty source the end below becomes -1, before the start at 0, instead
    // of wrapping to a huge number.
    const int length = static_cast<int>(source.size());
    zdMarkupToken token;
    token.TokenType = type;
    token.Source = source;
    token.StartOffset = std::min(startIndex, length);
    // The end is inclusive: in a source of 5 characters, indices 3 and 9 become 3 and 4.
    token.EndOffset = std::min(endIndex, length - 1);
    return token;
}

std::string zdMarkupToken::Value() const {
    return engine::ToUtf8(Characters());
}

char32_t zdMarkupToken::operator[](int index) const {
    // The index counts from the token's start, not the source's.
    if (index < 0 || index >= Length()) {
        throw std::out_of_range(fmt::format("Index {0} is out of range ({2}:{1})", index, Length(), Value()));
    }
    return Source[StartOffset + index];
}

bool zdMarkupToken::Matches(std::u32string_view text) const {
    // Lengths must agree too, so a mere prefix does not match.
    return std::ranges::equal(Characters(), text,
                              [](char32_t a, char32_t b) { return engine::ToLower(a) == engine::ToLower(b); });
}

int zdMarkupToken::AttributeCount() const {
    return static_cast<int>(_attributes.size());
}

const zdMarkupTokenAttribute& zdMarkupToken::GetAttribute(int index) const {
    if (index < 0 || index >= AttributeCount()) {
        throw std::out_of_range(fmt::format("Invalid attribute index: {}", index));
    }
    return _attributes[index];
}

void zdMarkupToken::AddAttribute(const zdMarkupToken& key, const zdMarkupToken& value) {
    _attributes.push_back({key, value});
}
