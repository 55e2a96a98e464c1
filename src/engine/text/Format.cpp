/*
 * Turns numbers into styled text, fills patterns and parses values back. FormatList hands what
 * stands between two braces to FillPlaceholder, which picks the argument and has StyledText write
 * it. StyledText reads the style into a NumberStyle, as a letter or else as a picture, and
 * DecimalText lays out the digits once Round has cut them to length. The number parsers share
 * ParseNumber, and no state is kept between calls.
 */
#include "engine/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/text/Unicode.h"

namespace engine {

namespace {

constexpr int MAX_FIELD_WIDTH = 1000;
constexpr int MAX_STYLE_DIGITS = 99;

// from_chars takes neither leading white space nor a plus, so both are removed first. In "+-5" the
// plus is left standing, and the parse fails on it.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A number out of range, such as "3000000000" for an int, gives none, and so do trailing text,
    // as in "5x", and empty text.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

char LowerLetter(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char UpperLetter(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// The prefix and suffix of a picture point into the style text, so a NumberStyle must not outlive
// it.
struct NumberStyle {
    std::string_view prefix;
    std::string_view suffix;
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

// The text must not be empty. A letter alone takes the default count; anything after it must be a
// whole number from 0 to MAX_STYLE_DIGITS, or StyledText goes on to try the text as a picture.
std::optional<NumberStyle> ParseLetterStyle(std::string_view text) {
    const std::optional<int> digits = ParseInt(text.substr(1));
    if (text.size() > 1 && (!digits || *digits < 0 || *digits > MAX_STYLE_DIGITS)) return std::nullopt;

    NumberStyle style;
    switch (UpperLetter(text.front())) {
        case 'D': style.minWholeDigits = digits.value_or(1); return style;
        case 'F': break;
        case 'N': style.grouped = true; break;
        case 'P':
            style.grouped = style.percent = true;
            style.suffix = " %";
            break;
        default: return std::nullopt;
    }
    style.minDecimals = style.maxDecimals = digits.value_or(2);
    return style;
}

// Counts the places in the picture and keeps what surrounds it: "$#,##0.0#" gives the prefix "$",
// grouping, at least one whole digit, and one to two decimals. Without a 0, # or point there is no
// style, which is also how an empty style ends in plain text.
std::optional<NumberStyle> ParsePictureStyle(std::string_view text) {
    const std::size_t first = text.find_first_of("0#.");
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t end = std::min(text.find_first_not_of("0#.,", first), text.size());
    const std::string_view picture = text.substr(first, end - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(whole.size());

    NumberStyle style;
    style.prefix = text.substr(0, first);
    style.suffix = text.substr(end);
    style.minWholeDigits = static_cast<int>(std::ranges::count(whole, '0'));
    style.minDecimals = static_cast<int>(std::ranges::count(decimals, '0'));
    style.maxDecimals = style.minDecimals + static_cast<int>(std::ranges::count(decimals, '#'));
    style.grouped = whole.find(',') != std::string_view::npos;
    style.percent = text.find('%') != std::string_view::npos;
    return style;
}

/// Rounding works on decimal digits, so that 2.675 rounds as it reads and not as its nearest float would.
struct Decimal {
    // The value is 0.digits times ten to the power of wholeDigits: 12.5 can be held as "125" with
    // 2, and 0.005 as "5000000" with -2.
    bool negative = false;
    std::string digits;
    int wholeDigits = 0;  // how many of them stand before the point; may lie outside `digits`
};

Decimal ToDecimal(std::int64_t number) {
    // Dropping the sign from the text also works for the lowest int64, which has no positive
    // counterpart.
    const std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
    return {number < 0, digits, static_cast<int>(digits.size())};
}

Decimal ToDecimal(float number) {
    // Seven significant digits: 2.675 becomes "2.675000e+00", then the digits "2675000" with one
    // before the point. The number must be finite, since infinity and NaN have no exponent to
    // find.
    const std::string text = fmt::format("{:.6e}", std::abs(number));
    const std::size_t exponent = text.find('e');
    return {number < 0, text[0] + text.substr(2, exponent - 2), ParseInt(text.substr(exponent + 1)).value_or(0) + 1};
}

/// Leaves exactly `decimals` digits after the point and at least one before it.
void Round(Decimal& number, int decimals) {
    const int leadingZeros = std::max(0, -number.wholeDigits) + 1;  // the first takes a carry
    number.digits.insert(0, leadingZeros, '0');
    number.wholeDigits += leadingZeros;
    // Keeps one digit too many, which alone decides the rounding. For 0.005 at two decimals the
    // digits are now "0005"; the 5 is dropped and carries, which leaves "001", or 0.01.
    number.digits.resize(number.wholeDigits + decimals + 1, '0');

    bool carry = number.digits.back() >= '5';
    number.digits.pop_back();
    // Ends at the latest in the zero put in front: 9.99 at one decimal goes from "099" to "100",
    // which is 10.0.
    for (auto digit = number.digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
}

std::string DecimalText(Decimal number, const NumberStyle& style) {
    if (style.percent) number.wholeDigits += 2;
    Round(number, style.maxDecimals);

    std::string whole = number.digits.substr(0, number.wholeDigits);
    // Removes the leading zeros, then puts back as many as the style asks for: 0.5 is "0.5" with
    // the picture "0.0" but ".5" with "#.0".
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, std::max(0, style.minWholeDigits - static_cast<int>(whole.size())), '0');
    if (style.grouped) {
        for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, 1, ',');
    }

    std::string decimals = number.digits.substr(number.wholeDigits);
    while (std::ssize(decimals) > style.minDecimals && decimals.back() == '0') decimals.pop_back();

    // Judged after rounding, so that -0.001 at two decimals reads "0.00" and not "-0.00".
    const bool showsSign = number.negative && number.digits.find_first_not_of('0') != std::string::npos;
    return fmt::format("{}{}{}{}{}{}", showsSign ? "-" : "", style.prefix, whole, decimals.empty() ? "" : ".", decimals,
                       style.suffix);
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    // The style is cut off first because it may hold commas of its own, as in "0,8:#,##0".
    const std::size_t colon = placeholder.find(':');
    const std::string_view style = colon == std::string_view::npos ? "" : placeholder.substr(colon + 1);
    placeholder = placeholder.substr(0, colon);

    const std::size_t comma = placeholder.find(',');
    const std::optional<int> index = ParseInt(placeholder.substr(0, comma));
    const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseInt(placeholder.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    if (!width || *width < -MAX_FIELD_WIDTH || *width > MAX_FIELD_WIDTH) return std::nullopt;

    std::string text = StyledText(arguments[*index], style);
    // The width counts characters, not bytes. A positive one puts the spaces in front of the text,
    // a negative one behind it.
    const int padding = std::max(0, std::abs(*width) - CharacterCount(text));
    text.insert(*width > 0 ? 0 : text.size(), padding, ' ');
    return text;
}

}  // namespace

std::string FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The comparison also catches negative zero, which would otherwise print as "-0".
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = ParseNumber<float>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<float> ParseAnyFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(Trim(text), "true")) return true;
    if (EqualsIgnoringCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::string StyledText(const FormatArgument& argument, std::string_view styleText) {
    if (const auto* text = std::get_if<std::string_view>(&argument.value)) return std::string(*text);

    std::optional<NumberStyle> style = styleText.empty() ? std::nullopt : ParseLetterStyle(styleText);
    if (!style) style = ParsePictureStyle(styleText);

    if (const auto* whole = std::get_if<std::int64_t>(&argument.value)) {
        return style ? DecimalText(ToDecimal(*whole), *style) : std::to_string(*whole);
    }
    const float number = std::get<float>(argument.value);
    return style && std::isfinite(number) ? DecimalText(ToDecimal(number), *style) : FloatText(number);
}

// Works from brace to brace: in "{{{0}}}" with 7, the first pair gives "{", the placeholder gives
// "7" and the last pair gives "}".
FormatResult FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    FormatResult result;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if (letter != '{' && letter != '}') {
            result.text += letter;
            continue;
        }
        const std::size_t nextBrace = pattern.find_first_of("{}", at + 1);
        const char nextLetter = nextBrace == std::string_view::npos ? '\0' : pattern[nextBrace];
        std::optional<std::string> filled;
        if (nextBrace == at + 1 && nextLetter == letter) {
            filled = std::string(1, letter);
        } else if (letter == '{' && nextLetter == '}') {
            filled = FillPlaceholder(pattern.substr(at + 1, nextBrace - at - 1), arguments);
        }
        if (filled) {
            result.text += *filled;
            at = nextBrace;
        } else {
            // Only the brace is copied and the scan goes on right after it, so "{x}" comes out
            // unchanged, its closing brace being copied as a stray one.
            result.text += letter;
            result.wellFormed = false;
        }
    }
    return result;
}

std::string AsciiLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerLetter);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string_view TrimStart(std::string_view text) {
    while (!text.empty()) {
        std::size_t length = 0;
        if (!IsWhiteSpace(NextCharacter(text, length))) break;
        text.remove_prefix(length);
    }
    return text;
}

// Runs forwards, since characters differ in length, and remembers where the last one that is not
// white space ended. White space alone leaves 0, an empty view.
std::string_view TrimEnd(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        if (!IsWhiteSpace(NextCharacter(text, offset))) end = offset;
    }
    return text.substr(0, end);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // Pushed even when empty, so there is at least one piece, and SplitLines may call back()
    // unchecked.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());

    std::vector<std::string_view> lines = Split(text, '\n');
    if (lines.back().empty()) lines.pop_back();
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    return lines;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty search text would be found at 0 forever.
    if (from.empty()) return std::string(text);
    std::string result;
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

}  // namespace engine
