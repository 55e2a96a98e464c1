#include "screens/common/Wrapped.h"

#include <algorithm>

#include "data/base/WordWrapper.h"
#include "engine/scene/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace {

/// In the canvas's units, in which the text is laid out and its font sized, so that a line breaks at the same mark
/// whatever the window's size. A text without a rectangle of its own fills the one of the object above it.
int Width(const engine::Object& object) {
    if (const auto placement = engine::Canvas::PlacementOf(object))
        return engine::TruncateToInt(placement->local.width);
    for (const engine::Object* above = &object; above; above = above->Parent()) {
        if (const auto* rect = above->Find<engine::UiRect>()) return engine::TruncateToInt(rect->Size().x);
    }
    return 0;
}

/// Each line of the text is wrapped on its own, or the wrapper would lose the breaks that it was given.
std::string WrapEachLine(std::string_view text, int charactersPerLine) {
    std::string wrapped;
    for (const std::string_view line : engine::Split(text, '\n')) {
        wrapped += WordWrapper::GetInstance().WrapText(line, charactersPerLine, WordWrapper::EWrapAlgorithm::Dynamic);
        wrapped += '\n';
    }
    if (!wrapped.empty()) wrapped.pop_back();
    return wrapped;
}

}  // namespace

void Wrapped::SetText(std::string text) {
    const bool marksBreaks = WordWrapper::DoesCurrentLanguageWordwrap();
    // Where the language marks its breaks, a text without a single mark is one phrase, a name or a title: it may
    // break at nothing, or it would part a word where the eye sees none.
    SetKeepsLines(marksBreaks && text.find(WordWrapper::GetInstance().DefaultDelimiter()) == std::string::npos);
    if (marksBreaks) {
        // The wrapper counts characters, so that lines break at the marks and not wherever a line of the layout
        // happens to be full. A character is about as wide as the font is high; where the font's are wider, or the
        // wrapper lets a line run one over, the layout would still break a line between two marks, and then each
        // line takes one character fewer.
        const int width = Width(GetObject());
        std::string wrapped;
        for (int perLine = FontSize() > 0 ? width / FontSize() : 0;; --perLine) {
            wrapped = WrapEachLine(text, perLine);
            const int lines = static_cast<int>(std::ranges::count(wrapped, '\n')) + 1;
            if (perLine <= 1 || LineCountAt(wrapped, static_cast<float>(width)) <= lines) break;
        }
        text = std::move(wrapped);
    }
    UiText::SetText(std::move(text));
}
