/*
 * Divides the sprite's width by the camera's aspect ratio to get its height: 1600 wide at 16:9
 * becomes 900 high. If either reference is absent, the height stays as authored.
 */
#include "scavenge/widgets/AlertResize.h"

#include "engine/core/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "kit/text/sprites/zdSprite.h"

using namespace engine;

void AlertResize::Describe(TypeBuilder<AlertResize>& type) {
    type.Field("Sprite", &AlertResize::Sprite).Field("UICamera", &AlertResize::UICamera);
}

void AlertResize::OnCreated() {
    if (!Sprite || !UICamera) {
        Log::Message("Sprite: [{}]  Camera: [{}]", Sprite ? Whereabouts(*Sprite) : "null",
                     UICamera ? Whereabouts(*UICamera) : "null");
        return;
    }
    Sprite->SetHeight(Sprite->Width() / UICamera->Aspect());
}
