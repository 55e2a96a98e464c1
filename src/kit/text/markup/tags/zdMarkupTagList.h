// Bulleted and numbered lists.
#pragma once

#include "kit/text/markup/tags/zdMarkupTag.h"

/// <ul> and <ol>, which show only their items
class zdMarkupTagList final : public zdMarkupTag {
public:
    explicit zdMarkupTagList(std::string tagName = "ul") : zdMarkupTag(std::move(tagName)) {}

    int BulletWidth = 0;  // pixels, known once the list is laid out

private:
    void _PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) override;
};

/// <li>
class zdMarkupTagListItem final : public zdMarkupTag {
public:
    explicit zdMarkupTagListItem(std::string tagName = "li") : zdMarkupTag(std::move(tagName)) {}

private:
    void _PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) override;
};
