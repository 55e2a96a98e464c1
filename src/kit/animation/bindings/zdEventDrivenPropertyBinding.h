// Copies one member to another whenever a named event is raised, instead of looking every frame.
#pragma once

#include "kit/animation/bindings/zdEventLink.h"
#include "kit/animation/bindings/zdPropertyBinding.h"

class zdEventDrivenPropertyBinding : public zdPropertyBinding {
public:
    static void Describe(engine::TypeBuilder<zdEventDrivenPropertyBinding>& type);

    /// Adds a binding to the source's object, or to `hostObject`, and binds it. Only `targetEvent` may be empty.
    static zdEventDrivenPropertyBinding& Bind(engine::Component& sourceComponent, const std::string& sourceProperty,
                                              const std::string& sourceEvent, engine::Component& targetComponent,
                                              const std::string& targetProperty, const std::string& targetEvent);
    static zdEventDrivenPropertyBinding& Bind(engine::Object& hostObject, engine::Component& sourceComponent,
                                              const std::string& sourceProperty, const std::string& sourceEvent,
                                              engine::Component& targetComponent, const std::string& targetProperty,
                                              const std::string& targetEvent);

    std::string SourceEventName;
    /// Makes the binding two-way, and then it formats nothing.
    std::string TargetEventName;

    /// Only with a source event.
    bool IsBound() const override { return _sourceLink.IsConnected(); }
    void Bind() override;
    void Unbind() override;

    void MirrorSourceProperty() { CopyToTarget(); }
    void MirrorTargetProperty() { CopyToSource(); }

    void OnLoaded() override;
    void OnFrame() override {}

private:
    zdEventLink _sourceLink;
    zdEventLink _targetLink;
};
