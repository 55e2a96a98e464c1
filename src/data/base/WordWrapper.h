// Breaks lines in languages that put no spaces between words. Their texts mark each place where a line may break with
// a delimiter; the wrapper turns some of the marks into line feeds and drops the rest. Widths count characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class WordWrapper {
public:
    enum class EWrapAlgorithm {
        /// Fills each line before it starts the next.
        Greedy,
        /// Makes the lines, but for the last, as even as possible.
        Dynamic,
    };

    static WordWrapper& GetInstance();

    /// Whether the player's language marks its breaks with the delimiter; nobody wraps otherwise. The options keep this
    /// up to date for the kit, which cannot see them.
    static bool DoesCurrentLanguageWordwrap() { return GetInstance()._languageWraps; }
    void SetLanguageWraps(bool wraps) { _languageWraps = wraps; }

    /// Follows every word of a wrapped text.
    const std::string& WordSeparator() const { return _wordSeparator; }
    void SetWordSeparator(std::string separator) { _wordSeparator = std::move(separator); }

    char DefaultDelimiter() const { return _defaultDelimiter; }
    void SetDefaultDelimiter(char delimiter) { _defaultDelimiter = delimiter; }

    /// Whether Dynamic counts Latin letters and spaces as a third of a character each.
    bool RecalculateLatinCharacters() const { return _recalculateLatinCharacters; }
    void SetRecalculateLatinCharacters(bool recalculate) { _recalculateLatinCharacters = recalculate; }

    std::string WrapText(std::string_view text, int lineWidth, EWrapAlgorithm algorithm);
    std::string WrapText(std::string_view text, int lineWidth, char delimiter, EWrapAlgorithm algorithm);

    std::string ClearDelimiters(std::string text) const;

private:
    struct Word {
        std::string_view text;
        int length = 0;
        // The best way to set all words up to this one, when it ends a line:
        std::int64_t cost = 0;
        int firstOfLine = 0;
        bool endsLine = false;
    };

    void SplitIntoWords(std::string_view text, char delimiter);
    std::string GreedyAlgorithm(int lineWidth) const;
    std::string DynamicAlgorithm(int lineWidth);
    void ChooseLineEndingAt(int last, int lineWidth);

    std::string _wordSeparator = " ";
    char _defaultDelimiter = ' ';
    bool _recalculateLatinCharacters = false;
    bool _languageWraps = false;
    std::vector<Word> _words;  // of the text being wrapped; a member so that its memory is used again
};
