/*
 * Registers this folder's components and records with the engine's reflection, in one call for
 * each group: session and text, settings and accounts, sound, and screen. Game's constructor
 * reaches it through Game::RegisterTypes, before the first scene loads.
 */
#include "data/DataTypes.h"

#include "data/cloud/GameCenterManager.h"
#include "data/cloud/InvokeSocialPlatformLogin.h"
#include "data/items/Item.h"
#include "data/options/Settings.h"
#include "data/screen/CanvasResolutionHandler.h"
#include "data/screen/DeviceChange.h"
#include "data/screen/GammaCorrectionEffect.h"
#include "data/screen/Resizer.h"
#include "data/screen/ResolutionHandler.h"
#include "data/screen/zdHandleRes.h"
#include "data/session/GameSessionData.h"
#include "data/sound/AudioCollectionLoader.h"
#include "data/sound/SoundManager.h"
#include "data/text/WordwrapLanguageSetup.h"
#include "engine/reflection/Reflection.h"

// A new type of this folder has to be added to one of these lists before content files can name
// it.
void RegisterDataTypes() {
    engine::Register<GameSessionData, GameSetup, Item, GameUnlock, TextCollection>();
    engine::Register<Settings, WordwrapLanguageSetup, InvokeSocialPlatformLogin, GameCenterManager>();
    engine::Register<SoundManager, AudioCollection, AudioCollectionLoader>();
    engine::Register<ResolutionHandler, CanvasResolutionHandler, Resizer, DeviceChange, GammaCorrectionEffect,
                     zdHandleRes>();
}
