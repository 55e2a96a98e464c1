#include "kit/controls/ControlTypes.h"

#include "kit/controls/TextboxPrompt.h"
#include "kit/controls/zdButton.h"
#include "kit/controls/zdCheckbox.h"
#include "kit/controls/zdLabel.h"
#include "kit/controls/zdPanel.h"
#include "kit/controls/zdPanelFlowLayout.h"
#include "kit/controls/zdSlider.h"
#include "kit/controls/zdTextbox.h"

void RegisterKitControlTypes() {
    engine::Register<zdLabel, zdButton, zdCheckbox, zdPanel, zdPanelFlowLayout, zdSlider, zdTextbox, TextboxPrompt>();
}
