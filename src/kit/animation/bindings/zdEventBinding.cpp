#include "kit/animation/bindings/zdEventBinding.h"

#include <stdexcept>

void zdEventBinding::Bind() {
    if (IsBound() || !DataSource.IsSet()) return;
    if (!RequireComplete("event")) return;
    // One that cannot work is switched off, so that it is not tried and reported again at every enabling.
    if (!_link.Connect(*this, DataSource, DataTarget)) SetSwitchedOn(false);
}

void zdEventBinding::OnLoaded() {
    DataTarget.Check(zdMemberUse::Call);
    // Throws when a member that is named is missing.
    if (DataSource.Component && !DataSource.MemberName.empty()) DataSource.GetMemberType();
    if (DataSource.IsValid() && DataTarget.IsValid()) {
        if (const std::string fault = zdEventLink::FindFault(DataSource, DataTarget); !fault.empty()) {
            // Reported here, with its file and line, so it is not tried again when it is first enabled.
            SetSwitchedOn(false);
            throw std::invalid_argument(zdEventLink::DescribeFailure(DataSource, DataTarget, fault));
        }
    }
}
