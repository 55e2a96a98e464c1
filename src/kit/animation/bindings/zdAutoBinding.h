// A binding between two authored members that binds itself when it is enabled and unbinds itself when it is disabled.
// While an end is missing it waits in silence, for code to complete it and call Bind.
#pragma once

#include "kit/animation/bindings/IDataBindingComponent.h"
#include "kit/animation/zdComponentMemberInfo.h"

class zdAutoBinding : public engine::Component, public IDataBindingComponent {
public:
    static void Describe(engine::TypeBuilder<zdAutoBinding>& type);

    /// A change takes effect at the next Bind.
    zdComponentMemberInfo DataSource;
    zdComponentMemberInfo DataTarget;
    bool AutoBind = true;
    bool AutoUnbind = true;

    std::string ToString() const;

    void OnEnabled() override { BindIfComplete(); }
    void OnFirstActivation() override { BindIfComplete(); }
    void OnDisabled() override;
    void OnDestroyed() override { Unbind(); }

protected:
    virtual bool IsComplete() const { return DataSource.IsValid() && DataTarget.IsValid(); }
    /// Logs the configuration when it is not complete. `kind` is "event" or "data".
    bool RequireComplete(std::string_view kind) const;

private:
    void BindIfComplete();
};

/// "Type.Member", with "[null]" for a missing part.
std::string DescribeBindingEnd(const zdComponentMemberInfo& end);
