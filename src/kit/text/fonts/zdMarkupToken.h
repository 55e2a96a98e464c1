// A word, a run of blanks, a line feed or an inline tag of a plain label's text, with the size that a renderer
// measured for it. A token only looks at its text, which must outlive it. Offsets and lengths count characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class zdMarkupTokenType { Invalid, Text, Whitespace, Newline, StartTag, EndTag };

struct zdMarkupTokenAttribute;

class zdMarkupToken {
public:
    /// Both indices are inclusive. The token of a tag covers only the tag's name.
    static zdMarkupToken Obtain(std::u32string_view source, zdMarkupTokenType type, int startIndex, int endIndex);

    zdMarkupTokenType TokenType = zdMarkupTokenType::Invalid;
    std::u32string_view Source;
    int StartOffset = 0;
    int EndOffset = -1;
    int Width = 0;   // pixels
    int Height = 0;  // pixels

    int Length() const { return EndOffset - StartOffset + 1; }
    std::u32string_view Characters() const { return Source.substr(StartOffset, Length()); }
    std::string Value() const;
    /// Throws std::out_of_range outside the token.
    char32_t operator[](int index) const;

    /// Ignores case.
    bool Matches(std::u32string_view text) const;
    bool Matches(const zdMarkupToken& other) const { return Matches(other.Characters()); }

    int AttributeCount() const;
    /// Throws std::out_of_range when there is no such attribute.
    const zdMarkupTokenAttribute& GetAttribute(int index) const;
    void AddAttribute(const zdMarkupToken& key, const zdMarkupToken& value);

private:
    std::vector<zdMarkupTokenAttribute> _attributes;
};

struct zdMarkupTokenAttribute {
    zdMarkupToken Key;
    zdMarkupToken Value;
};
