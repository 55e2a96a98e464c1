// Keeps one member in step with another by looking at them every frame. When both have changed, the source wins.
// The two members of a two-way binding must be of one type, or they would be copied back and forth for ever.
#pragma once

#include <memory>

#include "kit/animation/bindings/zdAutoBinding.h"

namespace engine {
class Value;
}

class zdPropertyBinding : public zdAutoBinding {
public:
    static void Describe(engine::TypeBuilder<zdPropertyBinding>& type);

    /// Adds a binding to the source's object, or to `hostObject`, and binds it. Throws when a name is empty.
    static zdPropertyBinding& Bind(engine::Component& sourceComponent, const std::string& sourceProperty,
                                   engine::Component& targetComponent, const std::string& targetProperty);
    static zdPropertyBinding& Bind(engine::Object& hostObject, engine::Component& sourceComponent,
                                   const std::string& sourceProperty, engine::Component& targetComponent,
                                   const std::string& targetProperty);

    /// For a text target and a source that is no text: a pattern such as "{0:0.0} s".
    std::string FormatString;
    bool TwoWay = false;

    bool IsBound() const override;
    /// Copies the source to the target once.
    void Bind() override;
    void Unbind() override { _ends.reset(); }
    /// Whether both members exist and are of one type.
    virtual bool CanSynchronize() const;

    void OnLoaded() override;
    void OnFrame() override;

protected:
    static void RequireName(const std::string& name, std::string_view argument);

    /// Takes hold of both members.
    void TakeEnds(zdObservableProperty source, bool mayFormat);
    void CopyToTarget();
    void CopyToSource();

private:
    struct Ends;

    engine::Value Formatted(Ends& ends, const engine::Value& value);

    /// Shared, because a setter can unbind it in the middle of a copy.
    std::shared_ptr<Ends> _ends;
};
