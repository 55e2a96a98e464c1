#include "kit/core/CoreTypes.h"

#include "kit/core/input/zdMouseTouchInputSource.h"
#include "kit/core/render/zdRenderGroup.h"
#include "kit/core/scripts/ScreenScripts.h"
#include "kit/core/scripts/zdGUICamera.h"
#include "kit/core/zdGUIManager.h"
#include "kit/core/zdInputManager.h"
#include "kit/core/zdInteractiveBase.h"

void RegisterKitCoreTypes() {
    engine::Register<zdControl, zdInteractiveBase, zdGUIManager, zdInputManager, zdRenderGroup>();
    engine::Register<zdMouseTouchSourceComponent, zdGUICamera, zdReplaceGUICamera, RuntimePixelPerfect,
                     PlatformVisibility, SetMobileResolution, DebugRenderInfo, zdFPSCounter>();
    // A signal finds the right overload only for argument types that are known.
    engine::Register<zdMouseEventArgs, zdTouchEventArgs, zdDragEventArgs, zdFocusEventArgs, zdKeyEventArgs>();
}
