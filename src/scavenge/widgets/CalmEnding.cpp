#include "scavenge/widgets/CalmEnding.h"

#include "data/options/Settings.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/UiImage.h"

using namespace engine;

void CalmEnding::Describe(TypeBuilder<CalmEnding>& type) {
    type.Field("_image", &CalmEnding::_image)
        .Field("_atlas", &CalmEnding::_atlas)
        .Field("_sprite", &CalmEnding::_sprite);
}

void CalmEnding::OnCreated() {
    const Ref<Settings> settings = Settings::Data();
    if (!_image || !settings || !settings->DisableFlashes()) return;
    // The ending tints the layer; the picture under the tint is what shows.
    _image->SetSprite(_atlas, _sprite);
}
