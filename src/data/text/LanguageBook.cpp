#include "data/text/LanguageBook.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"

std::shared_ptr<LanguageBook> LanguageBook::LoadFile(std::string_view folder) {
    std::string heading;
    std::string table;
    for (const std::string& path : engine::Content::List(folder, ".csv")) {
        const std::string piece = engine::Content::Read(path).value_or("");
        const std::vector<std::string_view> lines = engine::SplitLines(piece);
        if (lines.empty()) continue;

        if (table.empty()) {
            heading = lines.front();
            table = heading + '\n';
        }
        if (lines.front() != heading) {
            engine::Log::Error("{}:1: expected the heading {}", path, heading);
            continue;
        }
        for (const std::string_view line : std::span(lines).subspan(1)) table.append(line).push_back('\n');
    }
    return table.empty() ? nullptr : std::make_shared<LanguageBook>(std::move(table));
}
