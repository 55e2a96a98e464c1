// Numbers to text and back, patterns such as "Day {0}", and small operations on strings.
// Nothing here depends on the process's locale: the decimal mark is always a point.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// At most seven significant digits and no needless zeros: "4", "0.6", "1E+10".
std::string FloatText(float value);
/// "True" or "False".
std::string BoolText(bool value);

/// The parsers allow white space around the value and nothing else. Infinities and NaN are not numbers.
std::optional<float> ParseFloat(std::string_view text);
/// As ParseFloat, with "inf", "infinity" and "nan" in any case too.
std::optional<float> ParseAnyFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// A value for a pattern's placeholder. Text is borrowed, not copied.
struct FormatArgument {
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(static_cast<float>(number)) {}
    template <std::integral T>
    FormatArgument(T number) : value(static_cast<std::int64_t>(number)) {}

    std::variant<std::string_view, std::int64_t, float> value;
};

/// A number in a style: a picture ("0.00", "0.", "00", "#,##0.#", "0%") or a letter and a count of digits (F fixed,
/// N grouped, P per cent, D padded). Halves round away from zero. Text ignores the style.
std::string StyledText(const FormatArgument& argument, std::string_view style);

struct FormatResult {
    std::string text;
    /// False when a stray brace or a placeholder without a value was copied as it stood.
    bool wellFormed = true;
};

/// Fills the placeholders {index}, {index:style} and {index,width:style}. A doubled brace stands for a single one.
FormatResult FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Patterns come from translators, so a malformed one still gives a text.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...}).text;
}

std::string AsciiLower(std::string_view text);
/// Only ASCII letters are folded: this is for names and keys, not for what the player reads.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Without the Unicode white space at its ends. The results of these and of Split point into `text`.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

/// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Lines that end in LF or CR LF, without a leading byte order mark. A final line break starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace engine
