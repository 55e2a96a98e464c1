// A property binding whose source is a member of the object in a zdDataObjectProxy. It waits while the proxy is empty
// and binds anew whenever the proxy gets another object; in between the target keeps its value. It formats nothing.
#pragma once

#include "kit/animation/bindings/zdPropertyBinding.h"

class zdDataObjectProxy;

class zdProxyPropertyBinding : public zdPropertyBinding {
public:
    void Bind() override;
    /// One that is still waiting for an object goes on waiting.
    void Unbind() override;

    void OnLoaded() override;

private:
    bool IsComplete() const override;
    zdDataObjectProxy* FindProxy() const;
    void OnDataChanged();
    void Watch(zdDataObjectProxy* proxy);

    engine::Ref<zdDataObjectProxy> _watched;
};
