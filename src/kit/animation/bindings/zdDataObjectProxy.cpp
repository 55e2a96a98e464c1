#include "kit/animation/bindings/zdDataObjectProxy.h"

#include "engine/core/Log.h"
#include "engine/reflection/Reflection.h"

void zdDataObjectProxy::Describe(engine::TypeBuilder<zdDataObjectProxy>& type) {
    type.Field("typeName", &zdDataObjectProxy::typeName)
        .Event("DataChanged", &zdDataObjectProxy::DataChanged)
        .Property("TypeName", &zdDataObjectProxy::TypeName, &zdDataObjectProxy::SetTypeName)
        .Property("IsBound", &zdDataObjectProxy::IsBound);
}

void zdDataObjectProxy::SetData(engine::Component* value) {
    SetData(value ? engine::InstanceOf(*value) : engine::Instance());
}

void zdDataObjectProxy::SetData(engine::Instance value) {
    if (value == data) return;
    data = std::move(value);
    if (data) typeName = data.type->name;
    DataChanged.Raise(data ? engine::Value(data) : engine::Value());
}

void zdDataObjectProxy::SetTypeName(const std::string& value) {
    if (value == typeName) return;
    typeName = value;
    if (!data) return;
    data = {};
    DataChanged.Raise(engine::Value());
}

const engine::Type* zdDataObjectProxy::DataType() const {
    return engine::Type::Find(typeName);
}

const engine::Type* zdDataObjectProxy::GetPropertyType(const std::string& propertyName) const {
    const engine::Type* type = DataType();
    const engine::Member* member = type ? type->FindMember(propertyName) : nullptr;
    return member && member->IsValue() ? &member->valueType() : nullptr;
}

std::optional<zdObservableProperty> zdDataObjectProxy::GetProperty(const std::string& propertyName) const {
    if (!data) return std::nullopt;
    return zdObservableProperty(data, propertyName);
}

void zdDataObjectProxy::OnFirstActivation() {
    if (!DataType()) {
        engine::Log::Error("No type reference could be retrieved for the name \"{}\" [{}]", typeName,
                           engine::Whereabouts(*this));
    }
}
