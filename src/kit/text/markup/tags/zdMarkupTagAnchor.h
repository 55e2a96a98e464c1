// <a>, a link. It makes no box: the label finds it by going up from the word that was clicked.
#pragma once

#include "engine/content/Asset.h"
#include "kit/text/markup/tags/zdMarkupTag.h"

class zdMarkupTagAnchor final : public zdMarkupTag, public engine::Tracked {
public:
    static void Describe(engine::TypeBuilder<zdMarkupTagAnchor>& type);

    explicit zdMarkupTagAnchor(std::string tagName = "a") : zdMarkupTag(std::move(tagName)) {}

    /// Empty without a "href".
    std::string HRef() const;

private:
    void _PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) override;
};
