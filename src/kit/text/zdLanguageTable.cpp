/*
 * Splits a language table into rows of unescaped cells and carries on past rows that a quote has
 * broken. The byte order mark and the outer blanks go first; then the row reader is called at one
 * position after another, refilling one cell buffer and reporting where the row ended or what
 * broke it. A running line number is stored with each row and each damage entry.
 */
#include "kit/text/zdLanguageTable.h"

#include <algorithm>

#include "engine/text/Format.h"

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

struct RowEnd {
    /// Where the next row begins.
    std::size_t next = 0;
    /// Where the row's own text ends, before its line break.
    std::size_t textEnd = 0;
    /// What breaks the row, if anything.
    const char* fault = nullptr;
};

bool IsLineBreak(std::string_view text, std::size_t position) {
    return text[position] == '\n' || text.substr(position).starts_with("\r\n");
}

/// Reads the row that begins at `position` into `cells`. A line break may be written "\r\n" anywhere.
RowEnd ReadRow(std::string_view text, std::size_t position, std::vector<std::string>& cells) {
    cells.assign(1, {});
    bool isQuoted = false;
    bool isPastItsLine = false;
    while (position < text.size()) {
        const std::size_t at = position;
        const char character = text[position++];
        // The line feed that follows does the work, so "\r\n" inside quotes is stored as a plain
        // line feed.
        if (character == '\r' && position < text.size() && text[position] == '\n') continue;
        if (character == '\n' && !isQuoted)
            return {.next = position, .textEnd = at > 0 && text[at - 1] == '\r' ? at - 1 : at};
        if (character == ',' && !isQuoted) {
            cells.emplace_back();
        } else if (character != '"') {
            cells.back() += character;
            isPastItsLine |= character == '\n';
        } else if (isQuoted && position < text.size() && text[position] == '"') {
            cells.back() += text[position++];
        } else {
            // A quote may open or close in mid-cell: `"a"b` on one line reads as `ab`. Once a
            // quoted line break has occurred in the row, the same ending is a fault.
            isQuoted = !isQuoted;
            const bool endsInACell = position < text.size() && text[position] != ',' && !IsLineBreak(text, position);
            if (!isQuoted && isPastItsLine && endsInACell) {
                return {.fault = "a quoted text runs past its line and ends inside a cell"};
            }
        }
    }
    if (isQuoted) return {.fault = "a quote is never closed"};
    return {.next = position, .textEnd = position};
}

}  // namespace

zdLanguageTable ReadLanguageTable(std::string_view text) {
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    const std::string_view trimmed = engine::Trim(text);
    std::size_t line = 1 + std::count(text.data(), trimmed.data(), '\n');

    zdLanguageTable table;
    std::vector<std::string> cells;
    for (std::size_t position = 0; position < trimmed.size();) {
        RowEnd end = ReadRow(trimmed, position, cells);
        if (end.fault) {
            table.damage.push_back({line, end.fault});
            // The row costs its first line; the next begins on the line after it.
            const std::size_t lineEnd = trimmed.find('\n', position);
            end.next = lineEnd == std::string_view::npos ? trimmed.size() : lineEnd + 1;
        } else {
            // `a,b,` splits into `a`, `b` and an empty cell, which is dropped. A blank line has
            // just one empty cell, so nothing is left to store.
            if (cells.back().empty()) cells.pop_back();
            if (!cells.empty()) {
                table.rows.push_back({std::move(cells), line, trimmed.substr(position, end.textEnd - position)});
            }
        }
        // Counts the breaks inside quoted cells too, so the next row's number stays right.
        line += std::count(trimmed.begin() + position, trimmed.begin() + end.next, '\n');
        position = end.next;
    }
    return table;
}
