// A box that shows an atlas item: a picture among the words, or the background of a block.
#pragma once

#include <string>

#include "kit/text/markup/boxes/zdMarkupBox.h"

class zdMarkupBoxSprite final : public zdMarkupBox {
public:
    using zdMarkupBox::zdMarkupBox;

    /// Takes the item's size. Throws when there is no such item.
    void LoadImage(zdAtlas* atlas, const std::string& source);

    engine::Ref<zdAtlas> Atlas;
    std::string Source;

private:
    void OnRebuildRenderData(zdMarkupCanvas& canvas) override;
};
