/*
 * Registers the screens' components with the engine in one function that keeps no state. The calls
 * are grouped roughly by screen: common pieces, the menu and its panels, startup, loading, pause
 * and conclusion, then the error and reporting parts. A component added to a screen has to join
 * one of these lists to be registered here, with its header included above.
 */
#include "screens/ScreenTypes.h"

#include "engine/reflection/Reflection.h"
#include "screens/common/LocalizationText.h"
#include "screens/common/MenuTouches.h"
#include "screens/common/SimpleAnimation.h"
#include "screens/common/Wrapped.h"
#include "screens/conclusion/ConclusionControl.h"
#include "screens/loading/CircleFader.h"
#include "screens/loading/CompactLoading.h"
#include "screens/loading/Loading.h"
#include "screens/loading/LoadingIcon.h"
#include "screens/loading/LoadingSetup.h"
#include "screens/loading/Obscurer.h"
#include "screens/menu/ButtonPanel.h"
#include "screens/menu/ChallengeDetails.h"
#include "screens/menu/ChallengeGamePanelButton.h"
#include "screens/menu/ChallengePanel.h"
#include "screens/menu/DifficultyPanel.h"
#include "screens/menu/DifficultyRows.h"
#include "screens/menu/GamePanelButton.h"
#include "screens/menu/MenuControl.h"
#include "screens/menu/OurGamesPanel.h"
#include "screens/menu/RatePanel.h"
#include "screens/menu/ScorePanel.h"
#include "screens/menu/SimplePanels.h"
#include "screens/pause/PauseMenuControl.h"
#include "screens/report/DevConsole.h"
#include "screens/report/ErrorMenuControl.h"
#include "screens/report/ErrorMenuOpener.h"
#include "screens/report/ErrorReporter.h"
#include "screens/report/FPSDisplay.h"
#include "screens/report/SaveFailureNotice.h"
#include "screens/startup/Intro.h"
#include "screens/startup/PlayVideo.h"
#include "screens/startup/Prestartup.h"
#include "screens/startup/SimpleIntro.h"
#include "screens/startup/SimpleIntroStartup.h"
#include "screens/startup/Startup.h"

void RegisterScreenTypes() {
    // TextColor, RotateElemet and InvokeEventWhenTweenIsPlaying all come from MenuTouches.h, so a
    // type need not have a header of its own name. The spelling RotateElemet is the class's own
    // and has to match its declaration. Wrapped declares no Describe, unlike LocalizationText and
    // SimpleAnimation beside it.
    engine::Register<Wrapped, LocalizationText, SimpleAnimation, TextColor, RotateElemet,
                     InvokeEventWhenTweenIsPlaying>();
    engine::Register<MenuControl, MenuPanel, ModePanel, GamePanel, ButtonPanel, GamePanelButton, DifficultyPanel>();
    engine::Register<DifficultyButtons, CharaterButtons, DifficultyData, DifficultyDataPanel, ExtraInfoPanel>();
    engine::Register<OptionsPanel, CreditsPanel, ScorePanel, Achievement, OurGamesPanel, OpenStarwhitStorePageButton>();
    engine::Register<SpacemanAdvert, RatePanel, AskForRatingManager, ChallengePanel, ChallengeGamePanelButton>();
    engine::Register<ChallengeDifficultyDataPanel, ChallengeCollectItem>();
    engine::Register<Prestartup, Startup, SimpleIntroStartup, SimpleIntro, Intro, PlayVideo>();
    engine::Register<Loading, LoadingSetup, CompactLoading, LoadingIcon, CircleFader, Obscurer>();
    engine::Register<PauseMenuControl, ConclusionControl>();
    engine::Register<ErrorMenuControl, ErrorMenuOpener, ErrorReporter, FPSDisplay, DevConsole, SaveFailureNotice>();
}
