/*
 * Polls two reflected members every frame and copies the value across when one of them reports a
 * change. Bind takes hold of both through TakeEnds and copies once; OnFrame then picks the
 * direction, and the copy clears the changed flag of the end it read. All that lasts from Bind to
 * Unbind sits in one shared Ends, so a null _ends means unbound. Formatted stands between source
 * and target only, never on the way back.
 */
#include "kit/animation/bindings/zdPropertyBinding.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/text/Format.h"
#include "kit/animation/zdObservableProperty.h"

// What a bound binding holds. TakeEnds settles useFormat, and a malformed pattern turns it off;
// cachedText counts only while hasCache is set and belongs to cachedValue.
struct zdPropertyBinding::Ends {
    zdObservableProperty source;
    zdObservableProperty target;
    bool useFormat = false;
    bool hasCache = false;
    engine::Value cachedValue;
    engine::Value cachedText;
};

namespace {

/// What a pattern's placeholder can take; none for a value that has no text of its own.
std::optional<engine::FormatArgument> ArgumentFor(const engine::Value& value, std::string& text) {
    // Numbers and flags go in with their own type, so that a numeric pattern such as "{0:0.0}" can
    // work on them; anything else goes in as its text.
    if (const auto* number = value.If<int>()) return engine::FormatArgument(*number);
    if (const auto* number = value.If<float>()) return engine::FormatArgument(*number);
    if (const auto* flag = value.If<bool>()) return engine::FormatArgument(*flag);
    try {
        // Kept in the caller's string, so the text outlives this call whatever the argument holds
        // of it.
        text = value.ToText();
    } catch (const engine::CastError&) {
        return std::nullopt;
    }
    return engine::FormatArgument(text);
}

}  // namespace

void zdPropertyBinding::Describe(engine::TypeBuilder<zdPropertyBinding>& type) {
    type.Base<zdAutoBinding>()
        .Field("FormatString", &zdPropertyBinding::FormatString)
        .Field("TwoWay", &zdPropertyBinding::TwoWay)
        .Method("CanSynchronize", &zdPropertyBinding::CanSynchronize);
}

void zdPropertyBinding::RequireName(const std::string& name, std::string_view argument) {
    if (name.empty()) throw std::invalid_argument(fmt::format("A binding needs its {}", argument));
}

zdPropertyBinding& zdPropertyBinding::Bind(engine::Component& sourceComponent, const std::string& sourceProperty,
                                           engine::Component& targetComponent, const std::string& targetProperty) {
    return Bind(sourceComponent.GetObject(), sourceComponent, sourceProperty, targetComponent, targetProperty);
}

zdPropertyBinding& zdPropertyBinding::Bind(engine::Object& hostObject, engine::Component& sourceComponent,
                                           const std::string& sourceProperty, engine::Component& targetComponent,
                                           const std::string& targetProperty) {
    // Both names are tested before the component is added, so a throw leaves hostObject as it was.
    RequireName(sourceProperty, "sourceProperty");
    RequireName(targetProperty, "targetProperty");
    auto& binding = hostObject.Add<zdPropertyBinding>();
    binding.DataSource = {&sourceComponent, sourceProperty};
    binding.DataTarget = {&targetComponent, targetProperty};
    // Reads the two ends set above. When they are incomplete it returns without binding, and the
    // caller still gets the component; IsBound tells the difference.
    binding.Bind();
    return binding;
}

bool zdPropertyBinding::IsBound() const {
    return _ends != nullptr;
}

bool zdPropertyBinding::CanSynchronize() const {
    return DataSource.IsValid() && DataTarget.IsValid() && DataSource.GetMemberType() == DataTarget.GetMemberType();
}

void zdPropertyBinding::Bind() {
    // A bound binding keeps its ends, so a changed DataSource or DataTarget takes effect only
    // after Unbind and another Bind.
    if (IsBound()) return;
    if (!RequireComplete("data")) return;
    TakeEnds(DataSource.GetProperty(), true);
    CopyToTarget();
}

void zdPropertyBinding::TakeEnds(zdObservableProperty source, bool mayFormat) {
    zdObservableProperty target = DataTarget.GetProperty();
    // Worked out before both locals are moved from below. With a pattern set, a float source and a
    // text target are formatted; text to text is copied as it is.
    const bool isText =
        target.PropertyType().kind == engine::TypeKind::Text && source.PropertyType().kind != engine::TypeKind::Text;
    _ends = std::make_shared<Ends>(Ends{std::move(source), std::move(target)});
    _ends->useFormat = mayFormat && isText && !FormatString.empty();
}

void zdPropertyBinding::CopyToTarget() {
    // Held, because formatting or the setter may unbind the binding.
    const std::shared_ptr<Ends> ends = _ends;
    if (!ends) return;
    ends->target.SetValue(Formatted(*ends, ends->source.Value()));
    // Without this the next OnFrame would take the change just copied for a new one.
    ends->source.ClearChangedFlag();
}

void zdPropertyBinding::CopyToSource() {
    // Held for the same reason as in CopyToTarget.
    const std::shared_ptr<Ends> ends = _ends;
    if (!ends) return;
    ends->source.SetValue(ends->target.Value());
    ends->target.ClearChangedFlag();
}

engine::Value zdPropertyBinding::Formatted(Ends& ends, const engine::Value& value) {
    if (!ends.useFormat) return value;
    // An unchanged value skips the formatting.
    if (ends.hasCache && ends.cachedValue == value) return ends.cachedText;
    std::string text;
    const std::optional<engine::FormatArgument> argument = ArgumentFor(value, text);
    // A value without text goes to the target unformatted.
    if (!argument) return value;
    engine::FormatResult result = engine::FormatList(FormatString, std::span(&*argument, 1));
    if (!result.wellFormed) {
        engine::Log::Error("The pattern \"{}\" of {} is malformed [{}]", FormatString, ToString(),
                           engine::Whereabouts(*this));
        // Formatting stays off until the ends are taken anew, so the error is not logged on each
        // copy. The raw value is still returned and written. The caller's hold on ends keeps this
        // reference valid if switching off unbinds.
        ends.useFormat = false;
        SetSwitchedOn(false);
        return value;
    }
    ends.hasCache = true;
    ends.cachedValue = value;
    ends.cachedText = std::move(result.text);
    return ends.cachedText;
}

void zdPropertyBinding::OnLoaded() {
    DataSource.Check(TwoWay ? zdMemberUse::Write : zdMemberUse::Read);
    DataTarget.Check(TwoWay ? zdMemberUse::Read : zdMemberUse::Write);
    if (TwoWay) DataTarget.Check(zdMemberUse::Write);
    // The types are compared only when both ends are valid, so a binding that code completes later
    // still loads.
    if (TwoWay && DataSource.IsValid() && DataTarget.IsValid() && !CanSynchronize()) {
        throw std::invalid_argument(
            fmt::format("The two members of a two-way binding must be of one type: {}", ToString()));
    }
}

void zdPropertyBinding::OnFrame() {
    const std::shared_ptr<Ends> ends = _ends;
    if (!ends) return;
    if (!ends->source.IsAlive() || !ends->target.IsAlive()) {
        // An end has gone: there is nothing left to keep in step.
        _ends.reset();
        return;
    }
    // The order decides a conflict: if the source goes from 1 to 2 and the target from 1 to 5
    // before the same frame, the target gets 2 and the 5 is lost.
    if (ends->source.HasChanged()) {
        CopyToTarget();
    } else if (TwoWay && ends->target.HasChanged()) {
        CopyToSource();
    }
}
