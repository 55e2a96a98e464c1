/*
 * Joins the .csv files of a folder into one table text under a single heading. Files and rows that
 * can't be used are logged and left out, so one bad file doesn't cost the others.
 */
#include "data/text/LanguageBook.h"

#include <span>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "kit/text/zdLanguageTable.h"

std::shared_ptr<LanguageBook> LanguageBook::LoadFile(std::string_view folder) {
    std::vector<std::string> heading;
    std::string book;
    for (const std::string& path : engine::Content::List(folder, ".csv")) {
        // A file that can't be read counts as empty text.
        const std::string piece = engine::Content::Read(path).value_or("");
        const zdLanguageTable table = ReadLanguageTable(piece);
        for (const auto& [line, what] : table.damage) {
            engine::Log::Error("{}:{}: {}; the row is left out", path, line, what);
        }
        if (table.rows.empty()) {
            engine::Log::Error("{}: the table is empty", path);
            continue;
        }

        const zdTableRow& first = table.rows.front();
        // The first file with rows sets the heading; the others add only the rows below theirs.
        if (book.empty()) {
            heading = first.cells;
            book.append(first.text).push_back('\n');
        }
        // After Key,EN a file that begins Key,DE is skipped whole.
        if (first.cells != heading) {
            engine::Log::Error("{}:{}: expected the heading {}", path, first.line, fmt::join(heading, ","));
            continue;
        }
        // Only the sound rows, so that the book as a whole reads without a fault.
        for (const zdTableRow& row : std::span(table.rows).subspan(1)) book.append(row.text).push_back('\n');
    }
    return book.empty() ? nullptr : std::make_shared<LanguageBook>(std::move(book));
}
