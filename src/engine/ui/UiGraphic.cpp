/*
 * Registers the colour, the pointer flag and the Alpha property under names for reflection, but
 * not the tint.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/reflection/Reflection.h"

namespace engine {

void UiGraphic::Describe(TypeBuilder<UiGraphic>& type) {
    type.Field("color", &UiGraphic::_color)
        .Field("blocksPointer", &UiGraphic::_blocksPointer)
        .Property("Alpha", &UiGraphic::Alpha, &UiGraphic::SetAlpha);
}

}  // namespace engine
