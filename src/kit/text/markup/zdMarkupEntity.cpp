/*
 * Rewrites entities and no-break spaces by running a fixed table of replacements over the text.
 */
#include "kit/text/markup/zdMarkupEntity.h"

#include <algorithm>

#include "engine/text/Format.h"

namespace {

constexpr std::string_view NO_BREAK_SPACE = "\u00A0";

// The order counts: "&amp;" comes after "&quot;" but before "&lt;", so one call turns "&amp;quot;"
// into "&quot;" and "&amp;lt;" into "<".
constexpr zdMarkupEntity HTML_ENTITIES[] = {
    {"&nbsp;", " "}, {"&quot;", "\""},      {"&amp;", "&"},       {"&lt;", "<"},         {"&gt;", ">"},
    {"&#39;", "'"},  {"&trade;", "\u2122"}, {"&copy;", "\u00A9"}, {NO_BREAK_SPACE, " "},
};

}  // namespace

std::string zdMarkupEntity::Replace(std::string_view text) {
    std::string result(text);
    if (std::ranges::none_of(text, [](char byte) { return byte == '&' || byte == NO_BREAK_SPACE[0]; })) return result;
    for (const zdMarkupEntity& entity : HTML_ENTITIES) {
        result = engine::ReplaceAll(result, entity.EntityName, entity.EntityChar);
    }
    return result;
}
