/*
 * Shows or hides the icon by switching its whole object, so the picture and the word need no
 * handling of their own.
 */
#include "screens/loading/LoadingIcon.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiImage.h"
#include "screens/common/Wrapped.h"

void LoadingIcon::Describe(engine::TypeBuilder<LoadingIcon>& type) {
    type.Field("_image", &LoadingIcon::_image)
        .Field("_text", &LoadingIcon::_text)
        .Method("SetVisible", &LoadingIcon::SetVisible);
}

void LoadingIcon::SetVisible(bool visible) {
    GetObject().SetActive(visible);
}
