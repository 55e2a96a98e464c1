// The tags that put their content into a block of its own, below whatever came before.
#pragma once

#include "kit/text/markup/tags/zdMarkupTag.h"

/// <p>, with a blank line above and below it
class zdMarkupTagParagraph final : public zdMarkupTag {
public:
    explicit zdMarkupTagParagraph(std::string tagName = "p") : zdMarkupTag(std::move(tagName)) {}

private:
    void _PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) override;
};

/// <pre>, which keeps its blanks and line feeds and never wraps
class zdMarkupTagPre final : public zdMarkupTag {
public:
    explicit zdMarkupTagPre(std::string tagName = "pre") : zdMarkupTag(std::move(tagName)) {}

private:
    void _PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) override;
};

/// <h1> to <h6>
class zdMarkupTagHeading final : public zdMarkupTag {
public:
    explicit zdMarkupTagHeading(std::string tagName = "h1") : zdMarkupTag(std::move(tagName)) {}

private:
    void _PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) override;
};
