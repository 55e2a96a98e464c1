#include "screens/common/Wrapped.h"

#include "data/base/WordWrapper.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiRect.h"

void Wrapped::SetText(std::string text) {
    if (WordWrapper::DoesCurrentLanguageWordwrap()) {
        // The wrapper counts characters and is given pixels, so it mostly just takes the marks out. Lines are then
        // broken where the text is laid out.
        const auto* rect = GetObject().Find<engine::UiRect>();
        const int width = rect ? engine::TruncateToInt(rect->Size().x) : 0;
        text = WordWrapper::GetInstance().WrapText(text, width, WordWrapper::EWrapAlgorithm::Dynamic);
    }
    UiText::SetText(std::move(text));
}
