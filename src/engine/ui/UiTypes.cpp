/*
 * Registers the interface's components with reflection and gives the object builder a rule for a
 * UiRect that an entry implies but does not list.
 */
#include "engine/ui/UiTypes.h"

#include "engine/content/ObjectBuilder.h"
#include "engine/reflection/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/controls/UiScrollView.h"
#include "engine/ui/controls/UiSlider.h"
#include "engine/ui/controls/UiToggle.h"
#include "engine/ui/pointer/KeyPointers.h"
#include "engine/ui/pointer/UiArea.h"
#include "engine/ui/pointer/UiDispatcher.h"
#include "engine/ui/text/UiText.h"

namespace engine {

void RegisterUiTypes() {
    // UiControl is not listed; UiButton and UiSlider take in its fields through Base.
    Register<Canvas, UiRect, UiImage, UiText, UiLayout>();
    Register<UiButton, UiToggle, UiSlider, UiScrollView>();
    Register<UiArea, UiDispatcher, KeyPointers>();
    ObjectBuilder::AddImplication(&UiRect::ImpliedBy);
}

}  // namespace engine
