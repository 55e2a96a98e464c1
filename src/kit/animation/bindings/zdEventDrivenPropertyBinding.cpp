#include "kit/animation/bindings/zdEventDrivenPropertyBinding.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/text/Format.h"
#include "kit/animation/zdObservableProperty.h"

void zdEventDrivenPropertyBinding::Describe(engine::TypeBuilder<zdEventDrivenPropertyBinding>& type) {
    type.Base<zdPropertyBinding>()
        .Field("SourceEventName", &zdEventDrivenPropertyBinding::SourceEventName)
        .Field("TargetEventName", &zdEventDrivenPropertyBinding::TargetEventName)
        .Method("MirrorSourceProperty", &zdEventDrivenPropertyBinding::MirrorSourceProperty)
        .Method("MirrorTargetProperty", &zdEventDrivenPropertyBinding::MirrorTargetProperty);
}

zdEventDrivenPropertyBinding& zdEventDrivenPropertyBinding::Bind(
    engine::Component& sourceComponent, const std::string& sourceProperty, const std::string& sourceEvent,
    engine::Component& targetComponent, const std::string& targetProperty, const std::string& targetEvent) {
    return Bind(sourceComponent.GetObject(), sourceComponent, sourceProperty, sourceEvent, targetComponent,
                targetProperty, targetEvent);
}

zdEventDrivenPropertyBinding& zdEventDrivenPropertyBinding::Bind(
    engine::Object& hostObject, engine::Component& sourceComponent, const std::string& sourceProperty,
    const std::string& sourceEvent, engine::Component& targetComponent, const std::string& targetProperty,
    const std::string& targetEvent) {
    RequireName(sourceProperty, "sourceProperty");
    RequireName(targetProperty, "targetProperty");
    RequireName(sourceEvent, "sourceEvent");
    auto& binding = hostObject.Add<zdEventDrivenPropertyBinding>();
    binding.DataSource = {&sourceComponent, sourceProperty};
    binding.DataTarget = {&targetComponent, targetProperty};
    binding.SourceEventName = sourceEvent;
    binding.TargetEventName = targetEvent;
    binding.Bind();
    return binding;
}

void zdEventDrivenPropertyBinding::Bind() {
    if (IsBound()) return;
    // What an earlier Bind without a source event connected is dropped, so that no copy is made twice.
    Unbind();
    if (!RequireComplete("data")) return;
    const std::string sourceEvent(engine::Trim(SourceEventName));
    const std::string targetEvent(engine::Trim(TargetEventName));
    TakeEnds(DataSource.GetProperty(), targetEvent.empty());
    if (!sourceEvent.empty()) {
        _sourceLink.Connect(*this, {DataSource.Component, sourceEvent}, {this, "MirrorSourceProperty"});
    }
    if (!targetEvent.empty()) {
        _targetLink.Connect(*this, {DataTarget.Component, targetEvent}, {this, "MirrorTargetProperty"});
    }
    MirrorSourceProperty();
}

void zdEventDrivenPropertyBinding::Unbind() {
    _sourceLink.Disconnect();
    _targetLink.Disconnect();
    zdPropertyBinding::Unbind();
}

void zdEventDrivenPropertyBinding::OnLoaded() {
    zdPropertyBinding::OnLoaded();
    for (const auto& [end, name] : {std::pair{&DataSource, &SourceEventName}, {&DataTarget, &TargetEventName}}) {
        const std::string event(engine::Trim(*name));
        if (!end->Component || event.empty()) continue;
        const zdComponentMemberInfo source{end->Component, event};
        if (!source.IsValid()) source.GetMemberType();  // throws for a missing member
        if (const std::string fault = zdEventLink::FindFault(source, {this, "MirrorSourceProperty"}); !fault.empty()) {
            throw std::invalid_argument(fault);
        }
    }
}
