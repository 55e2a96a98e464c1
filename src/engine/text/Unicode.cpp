/*
 * Decodes and encodes UTF-8, classifies characters and compares texts with the help of ICU. The
 * walks over a text step through NextCharacter, which moves an offset past one character, and
 * whatever builds UTF-8 here goes through AppendUtf8. Character counts and indexes are in code
 * points, offsets in bytes. The only state kept is the collator in Collate.
 */
#include "engine/text/Unicode.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace engine {

namespace {

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) AppendUtf8(result, map(NextCharacter(text, offset)));
    return result;
}

std::unique_ptr<icu::Collator> MakeCollator() {
    UErrorCode status = U_ZERO_ERROR;
    return std::unique_ptr<icu::Collator>(icu::Collator::createInstance(icu::Locale::getRoot(), status));
}

}  // namespace

// Malformed bytes give U+FFFD and still move the offset forward, so loops over broken text come to
// an end. The offset must lie before the end of the text.
char32_t detail::NextMultiByteCharacter(std::string_view text, std::size_t& offset) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data() + offset);
    // Capped at the longest sequence, so that what is left of a huge text still fits in 32 bits.
    const auto available = static_cast<std::int32_t>(std::min<std::size_t>(text.size() - offset, U8_MAX_LENGTH));
    std::int32_t used = 0;
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(bytes, used, available, character);
    offset += static_cast<std::size_t>(used);
    return static_cast<char32_t>(character);
}

void AppendUtf8(std::string& text, char32_t character) {
    // Has to come before U8_APPEND_UNSAFE, which checks nothing: a surrogate or a value past
    // U+10FFFF would yield malformed UTF-8.
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) character = REPLACEMENT_CHARACTER;
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(bytes, length);
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) result += NextCharacter(text, offset);
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char32_t character : text) AppendUtf8(result, character);
    return result;
}

std::string ToUtf8(char32_t character) {
    std::string result;
    AppendUtf8(result, character);
    return result;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) NextCharacter(text, offset);
    return count;
}

// An index past the end gives the size of the text and a negative one gives 0, so Characters can
// cut without checks of its own.
std::size_t CharacterOffset(std::string_view text, int index) {
    std::size_t offset = 0;
    for (; index > 0 && offset < text.size(); --index) NextCharacter(text, offset);
    return offset;
}

std::string_view Characters(std::string_view text, int first, int count) {
    text.remove_prefix(CharacterOffset(text, first));
    // The text now starts at the first character wanted, so the count is measured from there: 1
    // and 1 in "añb" give "ñ".
    return text.substr(0, CharacterOffset(text, count));
}

// Text is mostly ASCII and is classified a character at a time, so that range is answered without the tables.

namespace {

bool IsAscii(char32_t character) {
    return character < 0x80;
}

}  // namespace

bool detail::IsNonAsciiWhiteSpace(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}

bool IsLetter(char32_t character) {
    // The bit 0x20 folds capitals onto small letters; the neighbours '@' and '[' land just outside
    // the range, on 0x60 and 0x7B.
    if (IsAscii(character)) return (character | 0x20) >= 'a' && (character | 0x20) <= 'z';
    return u_isalpha(static_cast<UChar32>(character));
}

bool IsDigit(char32_t character) {
    if (IsAscii(character)) return character >= '0' && character <= '9';
    return u_isdigit(static_cast<UChar32>(character));
}

bool IsLetterOrDigit(char32_t character) {
    if (IsAscii(character)) return IsLetter(character) || IsDigit(character);
    return u_isalnum(static_cast<UChar32>(character));
}

bool IsPunctuation(char32_t character) {
    // Symbols such as '+' and '$' are not punctuation to ICU.
    return u_ispunct(static_cast<UChar32>(character));
}

char32_t ToLower(char32_t character) {
    if (IsAscii(character)) return character >= 'A' && character <= 'Z' ? character + 0x20 : character;
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(character)));
}

char32_t ToUpper(char32_t character) {
    // Maps one character to one, so 'ß' stays as it is and does not become "SS".
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(character)));
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, ToLower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, ToUpper);
}

int Collate(std::string_view a, std::string_view b) {
    static const std::unique_ptr<icu::Collator> collator = MakeCollator();
    // Without a collator the order is that of the bytes. Callers should rely only on the sign of
    // the result, which both paths share.
    if (!collator) return a.compare(b);
    UErrorCode status = U_ZERO_ERROR;
    return collator->compareUTF8(a, b, status);
}

}  // namespace engine
