// Turns the HTML subset of a rich-text label into a tree of tags and words.
// It is forgiving: what is not a tag is text, any end tag closes the innermost open tag, and a tag that is never closed
// takes the rest of the text.
#pragma once

#include <string_view>

#include "kit/text/markup/zdMarkupElement.h"

class zdRichTextLabel;

class zdMarkupParser {
public:
    /// Tags nested deeper than this are ignored and their content kept, which bounds the recursion of the layout.
    static constexpr std::size_t MAX_DEPTH = 200;

    /// The top-level elements. `owner` may be none.
    static zdMarkupElement::List Parse(zdRichTextLabel* owner, std::string_view source);
};
