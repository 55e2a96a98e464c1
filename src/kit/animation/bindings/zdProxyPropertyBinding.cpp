/*
 * Binds a target to a member of whatever object a proxy holds at the moment. Bind first subscribes
 * to the proxy through Watch and takes the ends only if the proxy yields the property, so there is
 * a waiting state between unbound and bound: watched, but without ends. OnDataChanged drops the
 * ends and runs Bind again; the copying each frame is inherited.
 */
#include "kit/animation/bindings/zdProxyPropertyBinding.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "kit/animation/bindings/zdDataObjectProxy.h"
#include "kit/animation/zdObservableProperty.h"

bool zdProxyPropertyBinding::IsComplete() const {
    // The source needs only a component and a name here, because whether the member exists depends
    // on the object in the proxy.
    return DataSource.Component && !DataSource.MemberName.empty() && DataTarget.IsValid();
}

zdDataObjectProxy* zdProxyPropertyBinding::FindProxy() const {
    return dynamic_cast<zdDataObjectProxy*>(DataSource.Component.Get());
}

void zdProxyPropertyBinding::Bind() {
    if (IsBound()) return;
    if (!RequireComplete("data")) return;
    zdDataObjectProxy* proxy = FindProxy();
    if (!proxy) {
        engine::Log::Error("The source of {} is no zdDataObjectProxy [{}]", ToString(), engine::Whereabouts(*this));
        return;
    }
    // Also while it waits: the proxy that gets its object later binds it then.
    Watch(proxy);
    // With no property to be had, the binding stays subscribed and IsBound stays false.
    if (std::optional<zdObservableProperty> source = proxy->GetProperty(DataSource.MemberName)) {
        TakeEnds(std::move(*source), false);
        CopyToTarget();
    }
}

void zdProxyPropertyBinding::Unbind() {
    // IsBound is false while waiting, so the subscription below survives.
    if (!IsBound()) return;
    Watch(nullptr);
    zdPropertyBinding::Unbind();
}

void zdProxyPropertyBinding::Watch(zdDataObjectProxy* proxy) {
    // Bind comes here again on every DataChanged; without this test each round would remove and
    // add the handler while the event is being raised.
    if (_watched == proxy) return;
    if (zdDataObjectProxy* old = _watched.Get()) old->DataChanged.Remove(this, &zdProxyPropertyBinding::OnDataChanged);
    _watched = proxy;
    if (proxy) proxy->DataChanged.Add(this, &zdProxyPropertyBinding::OnDataChanged);
}

void zdProxyPropertyBinding::OnDataChanged() {
    // It stays attached, so that the proxy's next object reaches it too.
    zdPropertyBinding::Unbind();
    // Bind does nothing while bound, so the ends had to go first. The base Unbind is named
    // outright because this class's own would also end the subscription.
    if (DataSource.IsSet()) Bind();
}

void zdProxyPropertyBinding::OnLoaded() {
    DataTarget.Check(zdMemberUse::Write);
    if (!DataSource.Component) return;
    const zdDataObjectProxy* proxy = FindProxy();
    if (!proxy) throw std::invalid_argument(fmt::format("{} is no zdDataObjectProxy", DataSource.ToString()));
    // The name can be checked only once the proxy knows its data type; until then it passes.
    if (proxy->DataType() && !DataSource.MemberName.empty() && !proxy->GetPropertyType(DataSource.MemberName)) {
        throw std::invalid_argument(
            fmt::format("{} has no field or property \"{}\"", proxy->TypeName(), DataSource.MemberName));
    }
}
