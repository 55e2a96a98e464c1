#include "kit/animation/bindings/zdAutoBinding.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/reflection/Reflection.h"

void zdAutoBinding::Describe(engine::TypeBuilder<zdAutoBinding>& type) {
    type.Field("DataSource", &zdAutoBinding::DataSource)
        .Field("DataTarget", &zdAutoBinding::DataTarget)
        .Field("AutoBind", &zdAutoBinding::AutoBind)
        .Field("AutoUnbind", &zdAutoBinding::AutoUnbind)
        .Property("IsBound", [](const zdAutoBinding& binding) { return binding.IsBound(); })
        .Method("Bind", [](zdAutoBinding& binding) { binding.Bind(); })
        .Method("Unbind", [](zdAutoBinding& binding) { binding.Unbind(); });
}

std::string DescribeBindingEnd(const zdComponentMemberInfo& end) {
    const std::string typeName = end.Component ? end.Component->GetType().name : "[null]";
    return fmt::format("{}.{}", typeName, end.MemberName.empty() ? "[null]" : end.MemberName);
}

std::string zdAutoBinding::ToString() const {
    return fmt::format("Bind {} -> {}", DescribeBindingEnd(DataSource), DescribeBindingEnd(DataTarget));
}

void zdAutoBinding::OnDisabled() {
    if (AutoUnbind) Unbind();
}

bool zdAutoBinding::RequireComplete(std::string_view kind) const {
    if (IsComplete()) return true;
    engine::Log::Error("Invalid {} binding configuration - Source:{}, Target:{} [{}]", kind, DataSource.ToString(),
                       DataTarget.ToString(), engine::Whereabouts(*this));
    return false;
}

void zdAutoBinding::BindIfComplete() {
    if (AutoBind && !IsBound() && DataSource.IsSet() && IsComplete()) Bind();
}
