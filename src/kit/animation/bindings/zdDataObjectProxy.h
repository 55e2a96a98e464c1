// Stands in for an object that is not known when a scene is written. Code hands it the object; the scene's proxy
// bindings read that object's members through it. The object is not owned.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "kit/animation/bindings/IDataBindingComponent.h"
#include "kit/animation/zdObservableProperty.h"

using DataObjectChangedHandler = engine::Event<const engine::Value& /*data*/>;

class zdDataObjectProxy : public engine::Component, public IDataBindingComponent {
public:
    static void Describe(engine::TypeBuilder<zdDataObjectProxy>& type);

    DataObjectChangedHandler DataChanged;

    /// Setting another object also takes the name of its type.
    const engine::Instance& Data() const { return data; }
    void SetData(engine::Component* value);
    void SetData(engine::Instance value);

    /// Setting another name drops the object.
    const std::string& TypeName() const { return typeName; }
    void SetTypeName(const std::string& value);
    const engine::Type* DataType() const;

    /// None unless the data type has such a field or property.
    const engine::Type* GetPropertyType(const std::string& propertyName) const;
    /// None without an object; throws when the object has no such field or property.
    std::optional<zdObservableProperty> GetProperty(const std::string& propertyName) const;

    /// Whether it holds an object. There is nothing to bind or unbind.
    bool IsBound() const override { return static_cast<bool>(data); }
    void Bind() override {}
    void Unbind() override {}

    void OnFirstActivation() override;

private:
    std::string typeName;
    engine::Instance data;
};
