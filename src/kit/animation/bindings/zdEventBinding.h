// Calls a method of one component whenever an event of another is raised.
// The method takes the event's arguments or none, and may be a routine.
#pragma once

#include "kit/animation/bindings/zdAutoBinding.h"
#include "kit/animation/bindings/zdEventLink.h"

class zdEventBinding : public zdAutoBinding {
public:
    bool IsBound() const override { return _link.IsConnected(); }
    /// Does nothing while it is bound, even if an end has been changed.
    void Bind() override;
    void Unbind() override { _link.Disconnect(); }

    void OnLoaded() override;

private:
    zdEventLink _link;
};
