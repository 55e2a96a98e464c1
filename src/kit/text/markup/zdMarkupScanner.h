// Finds the tags in a rich text and reads their attributes, in time that grows only with the length of the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/text/markup/tags/zdMarkupTag.h"

class zdMarkupScanner {
public:
    struct TagMatch {
        std::size_t start = 0;  // the byte of the "<"
        std::size_t end = 0;    // the byte after the ">"
        std::string name;       // in lower case
        std::string_view attributes;
        bool isEndTag = false;
        bool isClosed = false;
    };

    explicit zdMarkupScanner(std::string_view source) : _source(source) {}

    std::optional<TagMatch> NextTag();

    /// Every key=value in the text, wherever it starts. The properties of a "style" stand in its place, and empty
    /// values are dropped.
    static std::vector<zdMarkupAttribute> ReadAttributes(std::string_view text);

private:
    std::optional<TagMatch> MatchAt(std::size_t start);
    std::size_t NextBracketOrLineFeed(std::size_t from);

    std::string_view _source;
    std::size_t _position = 0;
    std::size_t _nextStop = 0;  // remembered, or a long line of unfinished tags would be searched once for each
};
