/*
 * Passes the text side's classes to engine::Register as template arguments, in three groups: the
 * atlas with the sprites, the animation, then fonts, label and languages. Nothing is registered
 * until RegisterKitTextTypes is called.
 */
#include "kit/text/TextTypes.h"

#include "kit/text/fonts/zdDynamicFont.h"
#include "kit/text/fonts/zdFont.h"
#include "kit/text/sprites/zdRadialSprite.h"
#include "kit/text/sprites/zdSlicedSprite.h"
#include "kit/text/sprites/zdSpriteAnimation.h"
#include "kit/text/sprites/zdTiledSprite.h"
#include "kit/text/sprites/zdWebSprite.h"
#include "kit/text/zdLanguageManager.h"
#include "kit/text/zdRichTextLabel.h"

void RegisterKitTextTypes() {
    engine::Register<zdAtlas, zdSprite, zdSlicedSprite, zdTiledSprite, zdRadialSprite, zdTextureSprite, zdWebSprite>();
    engine::Register<zdAnimationClip, zdSpriteAnimation>();
    engine::Register<zdFont, zdDynamicFont, zdRichTextLabel, zdLanguageManager>();
}
