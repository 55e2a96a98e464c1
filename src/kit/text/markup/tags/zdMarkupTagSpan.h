// <span>, which the parser also puts around the words of every run of text. It is where line feeds are honoured and
// where words too wide for their container are cut, if the label asks for that.
#pragma once

#include <memory>

#include "kit/core/zdRecycledMemory.h"
#include "kit/text/markup/tags/zdMarkupTag.h"

class zdMarkupTagSpan final : public zdMarkupTag, public zdRecycledMemory<zdMarkupTagSpan> {
public:
    explicit zdMarkupTagSpan(std::string tagName = "span") : zdMarkupTag(std::move(tagName)) {}

    static std::unique_ptr<zdMarkupTagSpan> Obtain() { return std::make_unique<zdMarkupTagSpan>(); }

private:
    void _PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) override;

    zdMarkupBox* AddMarginBox(zdMarkupBox& container, const zdMarkupStyle& style);
    void CutToWidth(int childIndex, int width);
};
