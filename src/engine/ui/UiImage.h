// A picture from an atlas, stretched over its rectangle; one that has a border keeps its corners. Without an atlas it
// is a plain rectangle of its colour, and with an atlas but no sprite it is nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class Material;
class SpriteSheet;
struct Sprite;

/// How an image is cut down to its fill amount. The radial ones start at the top.
enum class ImageFill { None, Clockwise, Anticlockwise, Rightwards, Upwards };

inline EnumNames NamesOf(ImageFill) {
    return {"None", "Clockwise", "Anticlockwise", "Rightwards", "Upwards"};
}

class UiImage : public UiGraphic {
public:
    static void Describe(TypeBuilder<UiImage>& type);

    const std::shared_ptr<SpriteSheet>& Atlas() const { return _atlas; }
    const std::string& SpriteName() const { return _sprite; }
    /// None for an empty or unknown name.
    const Sprite* GetSprite() const;
    void SetSpriteName(std::string name);
    void SetSprite(std::shared_ptr<SpriteSheet> atlas, std::string name);

    /// Shows another sprite of its atlas in place of its own, until it is given an empty name. For a control's states.
    void SetStandIn(std::string name);

    /// Fits the picture inside the rectangle instead of stretching it.
    bool KeepsAspect() const { return _keepAspect; }
    void SetKeepsAspect(bool keep) { _keepAspect = keep; }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    /// None for the flat shader.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    void OnLoaded() override;
    void Paint(UiPainter& painter, const UiPlacement& placement) override;

private:
    const Sprite* ShownSprite();

    std::shared_ptr<SpriteSheet> _atlas;
    std::string _sprite;
    bool _keepAspect = false;
    ImageFill _fill = ImageFill::None;
    float _fillAmount = 1;
    std::shared_ptr<Material> _material;

    std::string _standIn;
    // What the names were last found to mean. Fields can be written by name, so each paint checks it.
    const Sprite* _shown = nullptr;
    std::shared_ptr<SpriteSheet> _shownAtlas;
};

}  // namespace engine
