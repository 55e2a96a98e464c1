// A font as the kit's controls know it. A control never lays text out itself: it obtains a renderer from its font.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "kit/text/fonts/zdFontRendererBase.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

class zdFontBase : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<zdFontBase>& type);

    virtual std::shared_ptr<engine::Material> Material() = 0;
    virtual void SetMaterial(std::shared_ptr<engine::Material> value) = 0;
    virtual std::shared_ptr<engine::Texture> Texture() = 0;

    /// Whether the font can draw at all.
    virtual bool IsValid() = 0;

    /// In pixels.
    virtual int FontSize() const = 0;
    virtual void SetFontSize(int value) = 0;
    virtual int LineHeight() const = 0;
    virtual void SetLineHeight(int value) = 0;

    /// A renderer for one text, with its settings reset. It goes back to its pool with the handle.
    virtual zdPooled<zdFontRendererBase> ObtainRenderer() = 0;
};
