// Text is UTF-8 everywhere, and whatever counts characters counts code points.
// Nothing here depends on the process's locale, and each invalid byte sequence reads as one REPLACEMENT_CHARACTER.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

namespace detail {
char32_t NextMultiByteCharacter(std::string_view text, std::size_t& offset);
bool IsNonAsciiWhiteSpace(char32_t character);
}  // namespace detail

/// Reads the character that starts at byte `offset`, which must lie inside the text, and moves `offset` past it.
/// Text is read a character at a time by the page, so a character of one byte is read here without decoding.
inline char32_t NextCharacter(std::string_view text, std::size_t& offset) {
    if (offset < text.size() && static_cast<unsigned char>(text[offset]) < 0x80) {
        return static_cast<unsigned char>(text[offset++]);
    }
    return detail::NextMultiByteCharacter(text, offset);
}
void AppendUtf8(std::string& text, char32_t character);

std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(char32_t character);

int CharacterCount(std::string_view text);
/// The byte at which character number `index` starts; the text's size when it has no such character.
std::size_t CharacterOffset(std::string_view text, int index);
/// Up to `count` characters from character number `first` on.
std::string_view Characters(std::string_view text, int first, int count);

inline bool IsWhiteSpace(char32_t character) {
    if (character < 0x80) return character == ' ' || (character >= '\t' && character <= '\r');
    return detail::IsNonAsciiWhiteSpace(character);
}
/// The letters, signs and full-width forms of Chinese, Japanese and Korean, which are written without spaces.
inline bool IsCjk(char32_t character) {
    return (character >= 0x2E80 && character <= 0xD7FF) || (character >= 0xF900 && character <= 0xFFEF);
}

bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsPunctuation(char32_t character);

/// Case maps one character to one, so positions in a text survive it.
char32_t ToLower(char32_t character);
char32_t ToUpper(char32_t character);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Dictionary order: negative when `a` comes first, positive when `b` does.
int Collate(std::string_view a, std::string_view b);

}  // namespace engine
