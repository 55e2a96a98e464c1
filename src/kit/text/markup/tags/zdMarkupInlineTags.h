// The small tags that make no box of their own: they change the look of the text inside them, or break the line.
#pragma once

#include "kit/text/markup/tags/zdMarkupTag.h"

/// <b> and <strong>
class zdMarkupTagBold final : public zdMarkupTag {
public:
    explicit zdMarkupTagBold(std::string tagName = "b") : zdMarkupTag(std::move(tagName)) {}

private:
    void _PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) override;
};

/// <i> and <em>
class zdMarkupTagItalic final : public zdMarkupTag {
public:
    explicit zdMarkupTagItalic(std::string tagName = "i") : zdMarkupTag(std::move(tagName)) {}

private:
    void _PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) override;
};

/// <font>, with "name" or "face", "size", "color" and "style"
class zdMarkupTagFont final : public zdMarkupTag {
public:
    explicit zdMarkupTagFont(std::string tagName = "font") : zdMarkupTag(std::move(tagName)) {}

private:
    void _PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) override;
};

/// <br>
class zdMarkupTagBr final : public zdMarkupTag {
public:
    explicit zdMarkupTagBr(std::string tagName = "br") : zdMarkupTag(std::move(tagName)) { IsClosedTag = true; }

private:
    void _PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) override;
};
