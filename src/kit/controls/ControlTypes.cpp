/*
 * Registers the kit's control classes and their helper components with the engine, and must run
 * before content that names them is loaded.
 */
#include "kit/controls/ControlTypes.h"

#include "kit/controls/ControlNavigation.h"
#include "kit/controls/SetDefaultControl.h"
#include "kit/controls/TextboxPrompt.h"
#include "kit/controls/zdButton.h"
#include "kit/controls/zdCheckbox.h"
#include "kit/controls/zdDragHandle.h"
#include "kit/controls/zdDropdown.h"
#include "kit/controls/zdLabel.h"
#include "kit/controls/zdListbox.h"
#include "kit/controls/zdPanel.h"
#include "kit/controls/zdPanelFlowLayout.h"
#include "kit/controls/zdProgressBar.h"
#include "kit/controls/zdResizeHandle.h"
#include "kit/controls/zdScrollPanel.h"
#include "kit/controls/zdScrollbar.h"
#include "kit/controls/zdSlider.h"
#include "kit/controls/zdTabContainer.h"
#include "kit/controls/zdTabstrip.h"
#include "kit/controls/zdTextbox.h"

// A new control needs both its include above and a place in one of these lists. The lists name the
// classes themselves, so a forward declaration would not do for their descriptions.
void RegisterKitControlTypes() {
    engine::Register<zdLabel, zdButton, zdCheckbox, zdPanel, zdPanelFlowLayout, zdSlider, zdTextbox, TextboxPrompt>();
    engine::Register<zdScrollbar, zdProgressBar, zdListbox, zdTabstrip, zdTabContainer, zdDropdown, zdScrollPanel>();
    engine::Register<zdDragHandle, zdResizeHandle, ControlNavigation, SetDefaultControl>();
}
