/*
 * Checks lines of text as they were drawn and returns a sentence for each fault found, keeping no
 * state between calls. Three of the checks take a screen's texts and split them at their newlines;
 * the fourth compares laid-out lines with the markup they came from. Text is turned from UTF-8
 * into whole code points first, so that neighbouring characters can be compared by index. Faces
 * and ink measurements come in as callbacks, which leaves the choice of font to the caller.
 */
#include "tests/play/sweep/JapaneseLines.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include <fmt/core.h>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include "engine/text/Format.h"
#include "engine/text/Unicode.h"

namespace {

bool IsJapaneseLetter(char32_t character) {
    return engine::IsCjk(character) && engine::IsLetter(character);
}

bool HasJapanese(std::u32string_view line) {
    return std::ranges::any_of(line, IsJapaneseLetter);
}

/// The few letters either side of a line's end, with a slash where it falls.
std::string AroundTheEnd(std::u32string_view before, std::u32string_view after) {
    constexpr std::size_t SHOWN = 6;  // characters on either side
    // Taking the smaller size first keeps the subtraction from wrapping below zero when fewer than
    // six characters stand before the end.
    const std::u32string_view end = before.substr(before.size() - std::min(before.size(), SHOWN));
    return engine::ToUtf8(end) + "/" + engine::ToUtf8(after.substr(0, SHOWN));
}

/// A text's characters without its marks, blanks and tags, each with whether a line may end before it.
struct Breakable {
    std::u32string characters;
    // Runs in step with the characters: entry i tells of the place before character i.
    std::vector<bool> mayBreakBefore;
};

// Marks, blanks and whole tags are dropped, but leave a permission that the next kept character
// takes. For example, "ab`c<b>d" gives "abcd" with true, false, true, true.
Breakable BreakableOf(std::string_view marked) {
    constexpr char32_t MARK = U'`';
    Breakable text;
    bool mayBreak = true;
    bool inTag = false;
    for (const char32_t character : engine::ToUtf32(marked)) {
        if (inTag) {
            inTag = character != U'>';
        } else if (character == U'<') {
            inTag = mayBreak = true;
        } else if (character == MARK || engine::IsWhiteSpace(character)) {
            mayBreak = true;
        } else {
            text.characters += character;
            // The exchange uses the permission up, so two characters with nothing between them do
            // not both get it.
            text.mayBreakBefore.push_back(std::exchange(mayBreak, false));
        }
    }
    return text;
}

std::u32string WithoutBlanks(std::string_view line) {
    std::u32string characters = engine::ToUtf32(line);
    std::erase_if(characters, engine::IsWhiteSpace);
    return characters;
}

}  // namespace

// Walks through the marked text and the lines together, with blanks taken out of both, since
// layout may drop or move them. Every character must match, or the result is none rather than a
// list of faults.
std::optional<std::vector<std::string>> LinesEndingWithoutAMark(std::string_view marked,
                                                                const std::vector<std::string>& lines) {
    const Breakable text = BreakableOf(marked);
    std::vector<std::string> faults;
    std::size_t at = 0;  // in the text's characters, where the next line begins
    for (const std::string& line : lines) {
        const std::u32string shown = WithoutBlanks(line);
        if (shown.empty()) continue;
        // A line longer than what is left of the text compares unequal too, so a match also proves
        // that the index at stays within the characters below.
        if (text.characters.compare(at, shown.size(), shown) != 0) return std::nullopt;
        // The text's very start is no line end, hence the test of at, which also guards the index
        // before it. One CJK neighbour on either side is enough.
        const bool nearJapanese = at > 0 && (engine::IsCjk(text.characters[at - 1]) || engine::IsCjk(shown.front()));
        if (nearJapanese && !text.mayBreakBefore[at]) {
            faults.push_back(fmt::format("breaks where no mark stands at {}",
                                         AroundTheEnd(std::u32string_view(text.characters).substr(0, at), shown)));
        }
        at += shown.size();
    }
    // Lines that stop short of the text's end were not laid out from all of it, so faults gathered
    // so far are dropped.
    if (at != text.characters.size()) return std::nullopt;
    return faults;
}

std::vector<std::string> WordsCutAtLineEnds(const std::vector<Driver::Text>& texts) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> words(
        icu::BreakIterator::createWordInstance(icu::Locale::getJapanese(), status));
    // A failure to load the rules is returned as a fault, so that it cannot pass for a screen
    // without any.
    if (U_FAILURE(status)) return {fmt::format("the word boundaries of Japanese are missing: {}", u_errorName(status))};

    std::vector<std::string> faults;
    for (const Driver::Text& text : texts) {
        // The lines are read as one text, for where a word ends depends on what stands around it.
        std::vector<std::u32string> lines;
        icu::UnicodeString whole;
        std::vector<int> ends;  // in the whole text's code units, where each line but the last ends
        for (const std::string_view line : engine::Split(text.text, '\n')) {
            // Noted before the line is added, so ends[i - 1] is where lines[i - 1] stops. The
            // lengths are in UTF-16 units as ICU counts them, in which a character beyond U+FFFF
            // takes two.
            if (!lines.empty()) ends.push_back(whole.length());
            const std::string_view trimmed = engine::Trim(line);
            lines.push_back(engine::ToUtf32(trimmed));
            whole += icu::UnicodeString::fromUTF8(trimmed);
        }
        // ICU keeps a reference to this string, so it must stay unchanged while boundaries are
        // asked for.
        words->setText(whole);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::u32string& last = lines[i - 1];
            const std::u32string& next = lines[i];
            // Checked first because the lines are joined without a blank: two English words would
            // seem to be one where they meet.
            if (last.empty() || next.empty() || !IsJapaneseLetter(last.back()) || !IsJapaneseLetter(next.front()))
                continue;
            if (words->isBoundary(ends[i - 1])) continue;
            faults.push_back(fmt::format("{} breaks a word at {}", text.path, AroundTheEnd(last, next)));
        }
    }
    return faults;
}

std::vector<std::string> FacesMixedInJapaneseLines(const std::vector<Driver::Text>& texts,
                                                   const FaceOfCharacter& faceOf) {
    std::vector<std::string> faults;
    for (const Driver::Text& text : texts) {
        for (const std::string_view line : engine::Split(text.text, '\n')) {
            const std::u32string characters = engine::ToUtf32(line);
            if (!HasJapanese(characters)) continue;
            // The first character with a face sets the measure for its line. If a Latin figure
            // leads, it is the first Japanese letter after it that gets named.
            const void* lineFace = nullptr;
            for (const char32_t character : characters) {
                if (engine::IsWhiteSpace(character)) continue;
                const void* face = faceOf(character);
                if (!face) continue;
                if (!lineFace) lineFace = face;
                if (face == lineFace) continue;
                faults.push_back(fmt::format("{} draws {} in another face than the rest of \"{}\"", text.path,
                                             engine::ToUtf8(character), line));
                break;
            }
        }
    }
    return faults;
}

std::vector<std::string> FiguresSetApartInJapaneseLines(const std::vector<Driver::Text>& texts,
                                                        const InkOfCharacter& inkOf, int size) {
    const auto isFigure = [](char32_t character) { return character >= U'0' && character <= U'9'; };
    const auto isSign = [](char32_t character) {
        // The range test must come first, as std::ispunct is undefined for values that do not fit
        // an unsigned char.
        return character < 0x80 && std::ispunct(static_cast<int>(character));
    };
    // The blank between the ink of one character and that of the next, set side by side.
    const auto blank = [&inkOf](char32_t before, char32_t after) {
        const engine::Font::Ink one = inkOf(before), other = inkOf(after);
        // With an advance of 20, ink ending at 17 and the next ink starting at 2, the blank is 20
        // - 17 + 2 = 5.
        return one.advance - one.right + other.left;
    };
    // A size of 40 allows 2 pixels; below that the division gives 1 or 0, and the floor holds it
    // at 1.
    const int leeway = std::max(1, size / 20);  // pixels of rounding either way

    std::vector<std::string> faults;
    for (const Driver::Text& text : texts) {
        for (const std::string_view line : engine::Split(text.text, '\n')) {
            // While Japanese is shown its face draws every line, figures and all: v 1.0.0 as much as 12.5個.
            const std::u32string characters = engine::ToUtf32(line);
            // Written as i + 1 < size because size - 1 would wrap around on an empty line.
            for (std::size_t i = 1; i + 1 < characters.size(); ++i) {
                const char32_t before = characters[i - 1], sign = characters[i], after = characters[i + 1];
                if (!isFigure(before) || !isSign(sign) || !isFigure(after)) continue;
                const int figures = blank(before, after);
                // The worse side counts. If the figures stand 5 apart and the sign has blanks of 4
                // and 9, it is 4 wider, a fault at size 40.
                const int wider = std::max(blank(before, sign), blank(sign, after)) - figures;
                if (wider <= leeway) continue;
                faults.push_back(
                    fmt::format("{} sets {} of \"{}\" {} pixels further from its figures than they stand "
                                "from each other",
                                text.path, engine::ToUtf8(sign), line, wider));
                // Ends the search in this line, so a number with several signs is reported once.
                break;
            }
        }
    }
    return faults;
}
