#include "screens/common/Wrapped.h"

#include "data/base/WordWrapper.h"
#include "engine/scene/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace {

/// In pixels. A text without a rectangle of its own fills the one of the object above it.
int Width(const engine::Object& object) {
    if (const auto placement = engine::Canvas::PlacementOf(object))
        return engine::TruncateToInt(placement->Around(placement->local).width);
    for (const engine::Object* above = &object; above; above = above->Parent()) {
        if (const auto* rect = above->Find<engine::UiRect>()) return engine::TruncateToInt(rect->Size().x);
    }
    return 0;
}

}  // namespace

void Wrapped::SetText(std::string text) {
    if (WordWrapper::DoesCurrentLanguageWordwrap()) {
        // The wrapper counts characters, each about as wide as the font is high, so that lines break at the marks
        // and not wherever a line of the layout happens to be full. Each line of the text is wrapped on its own, or
        // the wrapper would lose the breaks that it was given.
        const int charactersPerLine = FontSize() > 0 ? Width(GetObject()) / FontSize() : 0;
        std::string wrapped;
        for (const std::string_view line : engine::Split(text, '\n')) {
            wrapped +=
                WordWrapper::GetInstance().WrapText(line, charactersPerLine, WordWrapper::EWrapAlgorithm::Dynamic);
            wrapped += '\n';
        }
        if (!wrapped.empty()) wrapped.pop_back();
        text = std::move(wrapped);
    }
    UiText::SetText(std::move(text));
}
