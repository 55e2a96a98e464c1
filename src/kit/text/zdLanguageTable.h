// The rows of a comma-separated language table. A cell in double quotes may hold commas, line breaks and doubled
// quotes. A row that a stray quote breaks is left out alone, and said where, so that it cannot swallow the rest.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct zdTableRow {
    /// An empty last cell is not kept.
    std::vector<std::string> cells;
    /// Where the row begins, counted from 1.
    std::size_t line = 0;
    /// As written, without the line break that ends it. It views the text that was read.
    std::string_view text;
};

struct zdTableDamage {
    std::size_t line = 0;
    std::string what;
};

struct zdLanguageTable {
    /// Blank lines give none.
    std::vector<zdTableRow> rows;
    std::vector<zdTableDamage> damage;
};

/// A row is broken by a quote that is never closed, or by a quoted text that runs past the end of its line and then
/// ends inside a cell: a quote is missing there, and what follows would be taken for that one cell.
zdLanguageTable ReadLanguageTable(std::string_view text);
