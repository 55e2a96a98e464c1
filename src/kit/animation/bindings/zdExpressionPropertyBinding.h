// Writes the value of an expression over a source into a member. It binds only when code calls Bind, and the game
// never does. An expression is "source" or a path of members after it ("source.Weather.Temperature"); the source is
// the component, or the object in it when it is a zdDataObjectProxy.
#pragma once

#include <functional>
#include <memory>

#include "engine/reflection/Value.h"
#include "engine/scene/Component.h"
#include "kit/animation/bindings/IDataBindingComponent.h"
#include "kit/animation/zdComponentMemberInfo.h"

class zdObservableProperty;

class zdExpressionPropertyBinding : public engine::Component, public IDataBindingComponent {
public:
    using CompiledExpression = std::function<engine::Value(const engine::Instance& source)>;

    static void Describe(engine::TypeBuilder<zdExpressionPropertyBinding>& type);

    /// None for any other expression. Throws when a member of the path does not exist.
    static CompiledExpression Compile(const std::string& expression, const engine::Type* sourceType);

    engine::Ref<engine::Component> DataSource;
    zdComponentMemberInfo DataTarget;

    /// Setting another one unbinds it.
    const std::string& Expression() const { return expression; }
    void SetExpression(const std::string& value);

    bool IsBound() const override { return isBound; }
    void Bind() override;
    void Unbind() override;
    /// Writes the expression's value into the target once.
    void Evaluate();

    std::string ToString() const;

    void OnDisabled() override { Unbind(); }

private:
    engine::Instance Source() const;

    std::string expression;
    CompiledExpression compiledExpression;
    std::shared_ptr<zdObservableProperty> targetProperty;
    bool isBound = false;
};
