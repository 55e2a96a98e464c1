// A box that shows a whole texture among the words.
#pragma once

#include <memory>

#include "kit/text/markup/boxes/zdMarkupBox.h"

class zdMarkupBoxTexture final : public zdMarkupBox {
public:
    using zdMarkupBox::zdMarkupBox;

    const std::shared_ptr<engine::Texture>& Texture() const { return _texture; }
    /// Takes the texture's size. Throws for none.
    void LoadTexture(std::shared_ptr<engine::Texture> texture);

private:
    void OnRebuildRenderData(zdMarkupCanvas& canvas) override;

    std::shared_ptr<engine::Texture> _texture;
    std::shared_ptr<engine::Material> material;  // made when it is first drawn
};
