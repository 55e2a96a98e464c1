// A picture among the words.
#pragma once

#include "kit/text/markup/tags/zdMarkupTag.h"

/// <img>, whose "src" is an item of the label's atlas or else the path of a texture. An unknown one shows nothing.
class zdMarkupTagImg final : public zdMarkupTag {
public:
    explicit zdMarkupTagImg(std::string tagName = "img") : zdMarkupTag(std::move(tagName)) { IsClosedTag = true; }

private:
    void _PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) override;
};
