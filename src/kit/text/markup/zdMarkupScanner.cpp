/*
 * Reads tags and attributes by hand, with byte positions into the source and no regular
 * expressions. NextTag tries each "<" in turn through MatchAt and resumes behind the tag it found.
 * The attribute text of a match is a view into the source, so it must be used while the source
 * lives; ReadAttributes makes copies of the keys and values it finds there. A "<" that fits no tag
 * is passed over and remains text for the caller.
 */
#include "kit/text/markup/zdMarkupScanner.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "engine/text/Unicode.h"
#include "kit/text/markup/zdMarkupEntity.h"

namespace {

constexpr std::size_t NOWHERE = std::string_view::npos;

bool IsAsciiAlphanumeric(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsNameCharacter(char32_t c) {
    return IsAsciiAlphanumeric(c) || c == '$' || c == '_';
}

bool IsPropertyCharacter(char32_t c) {
    return IsAsciiAlphanumeric(c) || c == '-';
}

bool IsWordCharacter(char32_t c) {
    return engine::IsLetterOrDigit(c) || c == '_';
}

/// The end of the run of characters that pass the test.
template <class Test>
std::size_t SkipWhile(std::string_view text, std::size_t position, Test test) {
    // NextCharacter moves `next` past the character it reads, and `position` follows only if the
    // test passes, so the result never lies inside a character.
    for (std::size_t next = position; next < text.size() && test(engine::NextCharacter(text, next));) position = next;
    return position;
}

std::size_t SkipBlanks(std::string_view text, std::size_t position) {
    return SkipWhile(text, position, [](char32_t c) { return engine::IsWhiteSpace(c); });
}

bool IsAt(std::string_view text, std::size_t position, char byte) {
    return position < text.size() && text[position] == byte;
}

/// When the closing quote is missing from the line, the last escaped quote serves for it.
std::size_t EndOfQuotedValue(std::string_view text, std::size_t start) {
    const char quote = text[start];
    // Stays at `start`, meaning no value, if neither a closing nor an escaped quote turns up.
    std::size_t end = start;
    for (std::size_t i = start + 1; i < text.size() && text[i] != '\n'; ++i) {
        if (text[i] == quote) return i + 1;
        if (text[i] != '\\') continue;
        // In "ab\"cd without a closing quote, the backslash is at 3 and the escaped quote at 4, so
        // the value ends at 5.
        if (IsAt(text, i + 1, quote)) end = i + 2;
        // Steps over the escaped character, so that in \\" the second backslash does not escape
        // the quote.
        if (IsAt(text, i + 1, quote) || IsAt(text, i + 1, '\\')) ++i;
    }
    return end;
}

/// `start` itself when no value begins there.
std::size_t EndOfValue(std::string_view text, std::size_t start) {
    if (IsAt(text, start, '"') || IsAt(text, start, '\'')) return EndOfQuotedValue(text, start);
    const std::size_t digitsEnd = SkipWhile(text, start, [](char32_t c) { return engine::IsDigit(c); });
    // A value that begins with digits ends with them: 12px gives 12, and px is then read as the
    // start of another key.
    return digitsEnd > start ? digitsEnd : SkipWhile(text, start, IsWordCharacter);
}

std::string Unquote(std::string value) {
    if (!value.starts_with('"') && !value.starts_with('\'')) return value;
    const char quote = value.front();
    // Whole runs of the quote go, not just one. If there is nothing but quotes, npos + 1 wraps to
    // 0 and the value becomes empty.
    value.erase(value.find_last_not_of(quote) + 1);
    value.erase(0, value.find_first_not_of(quote));
    return value;
}

void parseStyleAttribute(std::string_view text, std::vector<zdMarkupAttribute>& attributes) {
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t keyEnd = SkipWhile(text, position, IsPropertyCharacter);
        const std::string_view key = text.substr(position, keyEnd - position);
        // Without a key the scan moves on by one byte, which is how semicolons and stray
        // characters are passed and the loop is sure to end.
        position = key.empty() ? position + 1 : SkipBlanks(text, keyEnd);
        if (key.empty() || !IsAt(text, position, ':')) continue;

        const std::size_t afterColon = position + 1;
        const std::size_t valueStart = SkipBlanks(text, afterColon);
        position = std::min(text.find(';', valueStart), text.size());
        // "a:;" is dropped, but "a: ;" keeps a single blank as its value. Blanks before the
        // semicolon stay part of a value.
        if (position == afterColon) continue;
        const bool isBlank = valueStart == position;
        attributes.push_back(
            {engine::AsciiLower(key), std::string(isBlank ? " " : text.substr(valueStart, position - valueStart))});
    }
}

}  // namespace

std::optional<zdMarkupScanner::TagMatch> zdMarkupScanner::NextTag() {
    while ((_position = _source.find('<', _position)) != NOWHERE) {
        if (auto match = MatchAt(_position)) {
            _position = match->end;
            return match;
        }
        // Moves by one byte only, so "<<b>" still yields the tag at the second "<".
        ++_position;
    }
    return std::nullopt;
}

std::optional<zdMarkupScanner::TagMatch> zdMarkupScanner::MatchAt(std::size_t start) {
    TagMatch match{.start = start, .isEndTag = IsAt(_source, start + 1, '/')};
    const std::size_t nameStart = start + (match.isEndTag ? 2 : 1);
    const std::size_t nameEnd = SkipWhile(_source, nameStart, IsNameCharacter);
    // A name that reaches the end of the text has no ">" after it. Leaving here also ensures that
    // there is a character to read below.
    if (nameEnd == nameStart || nameEnd == _source.size()) return std::nullopt;

    std::size_t attributesStart = nameEnd;
    std::size_t bracket = nameEnd;
    // Reading the character moves `attributesStart` past the blank. That blank may itself be a
    // line feed, but none may follow before the ">".
    if (engine::IsWhiteSpace(engine::NextCharacter(_source, attributesStart))) {
        // A blank promises at least one character of attributes, even if that character is a ">".
        if (IsAt(_source, attributesStart, '\n')) return std::nullopt;
        bracket = NextBracketOrLineFeed(attributesStart + 1);
        match.attributes = _source.substr(attributesStart, bracket - attributesStart);
    } else {
        while (IsAt(_source, bracket, '/')) ++bracket;
    }
    // Also fails when the search stopped at a line feed or found nothing, as NOWHERE lies beyond
    // any text.
    if (!IsAt(_source, bracket, '>')) return std::nullopt;

    match.name = engine::AsciiLower(_source.substr(nameStart, nameEnd - nameStart));
    // In "<br/>" the slash is at 3 and the bracket at 4, so the tag is closed and ends at 5.
    match.isClosed = _source[bracket - 1] == '/';
    match.end = bracket + 1;
    return match;
}

std::size_t zdMarkupScanner::NextBracketOrLineFeed(std::size_t from) {
    // The remembered stop holds as long as it is not before `from`, which relies on `from` never
    // going back between calls. NOWHERE is the largest value, so a failed search is not repeated.
    if (_nextStop < from) _nextStop = _source.find_first_of(">\n", from);
    return _nextStop;
}

std::vector<zdMarkupAttribute> zdMarkupScanner::ReadAttributes(std::string_view text) {
    std::vector<zdMarkupAttribute> attributes;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t keyEnd = SkipWhile(text, position, IsNameCharacter);
        const std::string_view key = text.substr(position, keyEnd - position);
        // Skips the "=" or whatever else ended the key, so the loop advances even when the key is
        // empty.
        position = keyEnd + 1;
        if (key.empty() || !IsAt(text, keyEnd, '=')) continue;

        const std::size_t valueEnd = EndOfValue(text, position);
        std::string value = Unquote(zdMarkupEntity::Replace(text.substr(position, valueEnd - position)));
        position = valueEnd;
        // The value is already unquoted and its entities replaced, so the style reader sees plain
        // text.
        if (key == "style") {
            parseStyleAttribute(value, attributes);
        } else if (!value.empty()) {
            attributes.push_back({std::string(key), std::move(value)});
        }
    }
    return attributes;
}
