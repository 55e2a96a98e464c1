/*
 * Lays out a link's children straight into the container, underlined by default, and offers the
 * link's target to reflection as a property.
 */
#include "kit/text/markup/tags/zdMarkupTagAnchor.h"

#include "engine/reflection/Reflection.h"
#include "kit/text/markup/zdMarkupStyle.h"

void zdMarkupTagAnchor::Describe(engine::TypeBuilder<zdMarkupTagAnchor>& type) {
    type.Property("HRef", &zdMarkupTagAnchor::HRef);
}

std::string zdMarkupTagAnchor::HRef() const {
    const zdMarkupAttribute* href = findAttribute({"href"});
    return href ? href->Value : "";
}

void zdMarkupTagAnchor::_PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) {
    zdMarkupStyle own = style;
    // Set before the attributes are applied, so a text-decoration attribute can replace the
    // underline.
    own.TextDecoration = zdMarkupTextDecoration::Underline;
    own = applyTextStyleAttributes(own);
    for (const auto& child : ChildNodes()) LayOutInText(*child, container, own);
}
