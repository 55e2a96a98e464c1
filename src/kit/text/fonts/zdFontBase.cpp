/*
 * Registers the properties that fonts share; their accessors are virtual, so the concrete font's
 * own versions answer.
 */
#include "kit/text/fonts/zdFontBase.h"

#include "engine/reflection/Reflection.h"

void zdFontBase::Describe(engine::TypeBuilder<zdFontBase>& type) {
    type.Property("IsValid", &zdFontBase::IsValid)
        .Property("FontSize", &zdFontBase::FontSize, &zdFontBase::SetFontSize)
        .Property("LineHeight", &zdFontBase::LineHeight, &zdFontBase::SetLineHeight);
}
