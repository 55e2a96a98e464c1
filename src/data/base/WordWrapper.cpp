/*
 * Splits a marked text into _words, returns it on one line if it is short enough, and otherwise
 * lays the words out greedily or by the lowest total cost. Lengths count shown characters, so
 * markup tags weigh nothing. The words are views into the caller's text and the list is shared by
 * all calls on the instance, so one wrap must finish before the next begins.
 */
#include "data/base/WordWrapper.h"

#include <algorithm>
#include <limits>

#include "engine/core/Service.h"
#include "engine/text/Format.h"
#include "engine/text/Unicode.h"

namespace {

constexpr int LATIN_LETTERS_PER_CHARACTER = 3;

/// Calls `visit` with each letter that is shown: a markup tag such as "<color=#D9482B>" takes no room on the line.
template <class Visit>
void VisitShown(std::string_view text, Visit visit) {
    for (std::size_t offset = 0; offset < text.size();) {
        // A "<" with no ">" after it is an ordinary letter and is counted.
        const std::size_t close = text[offset] == '<' ? text.find('>', offset) : std::string_view::npos;
        if (close != std::string_view::npos) {
            offset = close + 1;
        } else {
            visit(engine::NextCharacter(text, offset));
        }
    }
}

int ShownLength(std::string_view text) {
    int length = 0;
    VisitShown(text, [&length](char32_t) { ++length; });
    return length;
}

int NarrowedLength(std::string_view word, int length) {
    int latin = 0;
    VisitShown(word, [&latin](char32_t shown) {
        const char32_t letter = engine::ToLower(shown);
        if (letter == ' ' || (letter >= 'a' && letter <= 'z')) ++latin;
    });
    // Rounds up, so a single Latin letter still takes one place: length 8 with 4 Latin letters
    // gives 4 + 2 = 6.
    return length - latin + (latin + LATIN_LETTERS_PER_CHARACTER - 1) / LATIN_LETTERS_PER_CHARACTER;
}

std::string Without(std::string text, char delimiter) {
    std::erase(text, delimiter);
    return text;
}

}  // namespace

WordWrapper& WordWrapper::GetInstance() {
    return engine::Service<WordWrapper>();
}

std::string WordWrapper::WrapText(std::string_view text, int lineWidth, EWrapAlgorithm algorithm) {
    return WrapText(text, lineWidth, _defaultDelimiter, algorithm);
}

std::string WordWrapper::WrapText(std::string_view text, int lineWidth, char delimiter, EWrapAlgorithm algorithm) {
    if (text.find(delimiter) == std::string_view::npos) return std::string(text);

    SplitIntoWords(text, delimiter);
    if (ShownLength(text) - std::ssize(_words) - 1 < lineWidth) return Without(std::string(text), delimiter);

    switch (algorithm) {
        case EWrapAlgorithm::Greedy: return GreedyAlgorithm(lineWidth);
        case EWrapAlgorithm::Dynamic: return DynamicAlgorithm(lineWidth);
    }
    return {};
}

std::string WordWrapper::ClearDelimiters(std::string text) const {
    return Without(std::move(text), _defaultDelimiter);
}

void WordWrapper::SplitIntoWords(std::string_view text, char delimiter) {
    _words.clear();
    for (std::size_t start = 0; start <= text.size();) {
        // After the last delimiter find returns npos, and substr cuts the huge count at the end of
        // the text. A delimiter at the very end yields an empty last word.
        const std::string_view word = text.substr(start, text.find(delimiter, start) - start);
        _words.push_back({word, ShownLength(word)});
        start += word.size() + 1;
    }
}

std::string WordWrapper::GreedyAlgorithm(int lineWidth) const {
    const int separatorLength = engine::CharacterCount(_wordSeparator);
    std::string text;
    std::int64_t remaining = lineWidth;
    for (const Word& word : _words) {
        // The separator counts towards the width here: at width 10 with a separator of 1, two
        // words of 4 take 5 each and a third word must start a new line.
        if (remaining < word.length + separatorLength) {
            text += '\n';
            remaining = lineWidth;
        }
        text.append(word.text).append(_wordSeparator);
        remaining -= word.length + separatorLength;
    }
    return text;
}

std::string WordWrapper::DynamicAlgorithm(int lineWidth) {
    for (Word& word : _words) {
        // Each word must fit on a line alone, or ChooseLineEndingAt would leave it the maximum
        // cost, and adding to that would overflow.
        lineWidth = std::max(lineWidth, word.length);
        if (_recalculateLatinCharacters) word.length = NarrowedLength(word.text, word.length);
    }

    const int count = static_cast<int>(_words.size());
    // Each cost builds on those of earlier words, so they are settled from first to last.
    for (int last = 0; last < count; ++last) ChooseLineEndingAt(last, lineWidth);
    for (int last = count - 1; last >= 0; last = _words[last].firstOfLine - 1) _words[last].endsLine = true;

    std::string text;
    for (const Word& word : _words) text.append(word.text).append(_wordSeparator).append(word.endsLine ? "\n" : "");
    text.resize(engine::TrimEnd(text).size());
    return text;
}

/// A line costs the square of the room that it leaves, and the last line nothing. Among equals the longest line wins.
void WordWrapper::ChooseLineEndingAt(int last, int lineWidth) {
    const int separatorLength = engine::CharacterCount(_wordSeparator);
    const bool isLastLine = last + 1 == std::ssize(_words);
    Word& ending = _words[last];
    ending.cost = std::numeric_limits<std::int64_t>::max();

    // The last word of a line needs no separator within the width, so one is added back: two words
    // of 2 in width 5 leave 5 + 1 - 3 - 3 = 0.
    std::int64_t room = lineWidth + separatorLength;
    for (int first = last; first >= 0; --first) {
        room -= _words[first].length + separatorLength;
        if (room < 0) return;
        const std::int64_t cost = (first > 0 ? _words[first - 1].cost : 0) + (isLastLine ? 0 : room * room);
        if (cost > ending.cost) continue;
        ending.cost = cost;
        ending.firstOfLine = first;
    }
}
