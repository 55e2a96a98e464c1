/*
 * Splits a label's text into tokens in a single pass from left to right. Both tokenizers run the
 * same scanner and differ only in whether it looks for tags. At each position the scanner decides
 * between tag, word and blank, and the chosen reader moves the shared index past what it consumes,
 * so a reader relies on that decision having been made. The resulting tokens point into the source
 * text instead of copying it.
 */
#include "kit/text/fonts/zdMarkupTokenizer.h"

#include <algorithm>
#include <array>

#include "engine/text/Unicode.h"

namespace {

using enum zdMarkupTokenType;

constexpr std::array<std::u32string_view, 2> VALID_TAGS{U"color", U"sprite"};

class Scanner {
public:
    Scanner(std::u32string_view source, bool knowsTags)
        : _source(source), _length(static_cast<int>(source.size())), _knowsTags(knowsTags) {}

    std::vector<zdMarkupToken> Tokenize() {
        std::vector<zdMarkupToken> tokens;
        while (!AtEnd()) {
            if (AtTag()) {
                tokens.push_back(Peek(1) == '/' ? ReadEndTag() : ReadStartTag());
            } else if (!engine::IsWhiteSpace(Peek())) {
                tokens.push_back(ReadText());
            } else if (!Skip('\r')) {
                // Skip has already consumed a carriage return here without making a token. It
                // still separates its neighbours: "a\rb" gives two words.
                tokens.push_back(ReadWhitespace());
            }
        }
        return tokens;
    }

private:
    bool AtEnd() const { return _index >= _length; }
    // Yields 0 past the end, which is no letter, blank or bracket, so the loops over names and
    // blanks stop there without a bounds check.
    char32_t Peek(int ahead = 0) const { return _index + ahead < _length ? _source[_index + ahead] : 0; }

    bool Skip(char32_t character) {
        if (Peek() != character) return false;
        ++_index;
        return true;
    }

    zdMarkupToken TokenFrom(int start, zdMarkupTokenType type) const {
        return zdMarkupToken::Obtain(_source, type, start, _index - 1);
    }

    bool AtTag() const {
        if (!_knowsTags || Peek() != '[') return false;
        const bool isEndTag = Peek(1) == '/';
        const int nameOffset = isEndTag ? 2 : 1;
        // Without this check "[]" would count as a tag, because Resembles accepts a name that
        // stops at once.
        if (!engine::IsLetter(Peek(nameOffset))) return false;
        return std::ranges::any_of(VALID_TAGS, [&](auto tag) { return Resembles(tag, nameOffset, isEndTag); });
    }

    /// Deliberately loose: the name may stop short, and the tag's last letter is never compared.
    bool Resembles(std::u32string_view tag, int nameOffset, bool isEndTag) const {
        // "[col]" passes because the bracket ends the comparison early, "[cold]" fails at "d", and
        // "[colour x]" passes and becomes a tag named "colour". A blank ends only a start tag's
        // name, so "[/col ]" remains text.
        for (int i = 0; i + 1 < std::ssize(tag) && _index + nameOffset + i + 1 < _length; ++i) {
            const char32_t character = Peek(nameOffset + i);
            if (character == ']' || (character == ' ' && !isEndTag)) return true;
            if (engine::ToLower(character) != tag[i]) return false;
        }
        return true;
    }

    zdMarkupToken ReadName(zdMarkupTokenType type) {
        const int start = _index;
        while (engine::IsLetterOrDigit(Peek())) ++_index;
        return TokenFrom(start, type);
    }

    zdMarkupToken ReadStartTag() {
        Skip('[');
        // In "[color red]Hi" the tag token covers characters 1 to 5, its attribute "red" 7 to 9,
        // and the text goes on at 11.
        zdMarkupToken tag = ReadName(StartTag);
        if (!AtEnd() && Peek() != ']') {
            while (engine::IsWhiteSpace(Peek())) ++_index;
            const bool isQuoted = Skip('"');
            const zdMarkupToken value = ReadValue(isQuoted ? '"' : ']');
            if (isQuoted) Skip('"');
            // The tags have a single unnamed value, so it serves as its own key.
            tag.AddAttribute(value, value);
        }
        Skip(']');
        return tag;
    }

    /// The first character belongs to the value even when it is the terminator.
    zdMarkupToken ReadValue(char32_t terminator) {
        const int start = _index;
        if (!AtEnd()) ++_index;
        while (!AtEnd() && Peek() != terminator) ++_index;
        return TokenFrom(start, Text);
    }

    zdMarkupToken ReadEndTag() {
        Skip('[');
        Skip('/');
        zdMarkupToken tag = ReadName(EndTag);
        Skip(']');
        return tag;
    }

    zdMarkupToken ReadText() {
        // The first character is taken unchecked, as Tokenize has ruled out a tag and a blank
        // there. This also guarantees progress on a "[" that opens no tag.
        const int start = _index++;
        while (!AtEnd() && !engine::IsWhiteSpace(Peek()) && !AtTag()) ++_index;
        return TokenFrom(start, Text);
    }

    zdMarkupToken ReadWhitespace() {
        const int start = _index;
        // Each line feed gets a token of its own, so two in a row leave an empty line between
        // them.
        if (Skip('\n')) return TokenFrom(start, Newline);
        while (engine::IsWhiteSpace(Peek()) && Peek() != '\n' && Peek() != '\r') ++_index;
        return TokenFrom(start, Whitespace);
    }

    std::u32string_view _source;
    int _length;
    bool _knowsTags;
    int _index = 0;
};

}  // namespace

std::vector<zdMarkupToken> zdMarkupTokenizer::Tokenize(std::u32string_view source) {
    return Scanner(source, true).Tokenize();
}

std::vector<zdMarkupToken> zdPlainTextTokenizer::Tokenize(std::u32string_view source) {
    return Scanner(source, false).Tokenize();
}
