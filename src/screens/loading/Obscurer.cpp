/*
 * Registers the image under its field name for reflection.
 */
#include "screens/loading/Obscurer.h"

#include "engine/reflection/Reflection.h"
#include "engine/ui/UiImage.h"

void Obscurer::Describe(engine::TypeBuilder<Obscurer>& type) {
    type.Field("_image", &Obscurer::_image);
}
