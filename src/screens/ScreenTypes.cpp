#include "screens/ScreenTypes.h"

#include "engine/reflection/Reflection.h"
#include "screens/common/LocalizationText.h"
#include "screens/common/Wrapped.h"
#include "screens/loading/CircleFader.h"
#include "screens/loading/CompactLoading.h"
#include "screens/loading/Loading.h"
#include "screens/loading/LoadingIcon.h"
#include "screens/loading/LoadingSetup.h"
#include "screens/loading/Obscurer.h"
#include "screens/pause/PauseMenuControl.h"
#include "screens/report/DevConsole.h"
#include "screens/report/ErrorMenuControl.h"
#include "screens/report/ErrorMenuOpener.h"
#include "screens/report/ErrorReporter.h"
#include "screens/report/FPSDisplay.h"
#include "screens/startup/Intro.h"
#include "screens/startup/PlayVideo.h"
#include "screens/startup/Prestartup.h"
#include "screens/startup/SimpleIntro.h"
#include "screens/startup/SimpleIntroStartup.h"
#include "screens/startup/Startup.h"

void RegisterScreenTypes() {
    engine::Register<Wrapped, LocalizationText>();
    engine::Register<Prestartup, Startup, SimpleIntroStartup, SimpleIntro, Intro, PlayVideo>();
    engine::Register<Loading, LoadingSetup, CompactLoading, LoadingIcon, CircleFader, Obscurer>();
    engine::Register<PauseMenuControl>();
    engine::Register<ErrorMenuControl, ErrorMenuOpener, ErrorReporter, FPSDisplay, DevConsole>();
}
