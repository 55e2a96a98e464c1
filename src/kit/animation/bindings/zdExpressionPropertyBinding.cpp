#include "kit/animation/bindings/zdExpressionPropertyBinding.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/text/Format.h"
#include "kit/animation/bindings/zdAutoBinding.h"
#include "kit/animation/bindings/zdDataObjectProxy.h"
#include "kit/animation/zdObservableProperty.h"

void zdExpressionPropertyBinding::Describe(engine::TypeBuilder<zdExpressionPropertyBinding>& type) {
    type.Field("DataSource", &zdExpressionPropertyBinding::DataSource)
        .Field("DataTarget", &zdExpressionPropertyBinding::DataTarget)
        .Field("expression", &zdExpressionPropertyBinding::expression)
        .Property("Expression", &zdExpressionPropertyBinding::Expression, &zdExpressionPropertyBinding::SetExpression)
        .Property("IsBound", &zdExpressionPropertyBinding::IsBound)
        .Method("Bind", &zdExpressionPropertyBinding::Bind)
        .Method("Unbind", &zdExpressionPropertyBinding::Unbind)
        .Method("Evaluate", &zdExpressionPropertyBinding::Evaluate);
}

zdExpressionPropertyBinding::CompiledExpression zdExpressionPropertyBinding::Compile(const std::string& expression,
                                                                                     const engine::Type* sourceType) {
    std::string_view rest = engine::Trim(expression);
    if (rest != "source" && !rest.starts_with("source.")) return nullptr;
    rest.remove_prefix(std::string_view("source").size());

    std::vector<const engine::Member*> path;
    const engine::Type* type = sourceType;
    while (!rest.empty()) {
        rest.remove_prefix(1);
        const std::string_view name = rest.substr(0, rest.find('.'));
        rest.remove_prefix(name.size());
        const engine::Member* member = type ? type->FindMember(name) : nullptr;
        if (!member || !member->IsValue()) {
            throw std::invalid_argument(
                fmt::format("{} has no field or property \"{}\"", type ? type->name : "?", name));
        }
        path.push_back(member);
        type = &member->valueType();
        if (type->kind == engine::TypeKind::Pointer || type->kind == engine::TypeKind::Owner) type = &type->element();
    }
    return [path](const engine::Instance& source) {
        engine::Value value = source;
        for (const engine::Member* member : path) {
            const engine::Instance* object = value.If<engine::Instance>();
            if (!object || !*object) return engine::Value();
            value = member->Get(*object);
        }
        return value;
    };
}

void zdExpressionPropertyBinding::SetExpression(const std::string& value) {
    if (value == expression) return;
    Unbind();
    expression = value;
}

engine::Instance zdExpressionPropertyBinding::Source() const {
    if (const auto* proxy = dynamic_cast<const zdDataObjectProxy*>(DataSource.Get())) return proxy->Data();
    return DataSource ? engine::InstanceOf(*DataSource) : engine::Instance();
}

void zdExpressionPropertyBinding::Bind() {
    if (isBound || !DataSource) return;
    const auto* proxy = dynamic_cast<const zdDataObjectProxy*>(DataSource.Get());
    if (proxy && !proxy->IsBound()) return;
    const engine::Type* sourceType = proxy ? proxy->DataType() : &DataSource->GetType();
    compiledExpression = Compile(expression, sourceType);
    if (DataTarget.IsValid()) targetProperty = std::make_shared<zdObservableProperty>(DataTarget.GetProperty());
    isBound = compiledExpression && targetProperty;
}

void zdExpressionPropertyBinding::Unbind() {
    if (!isBound) return;
    isBound = false;
    compiledExpression = nullptr;
    targetProperty.reset();
}

void zdExpressionPropertyBinding::Evaluate() {
    if (!isBound) return;
    const std::shared_ptr<zdObservableProperty> target = targetProperty;
    try {
        target->SetValue(compiledExpression(Source()));
    } catch (const std::exception& error) {
        engine::Log::Error("{} failed: {} [{}]", ToString(), error.what(), engine::Whereabouts(*this));
    }
}

std::string zdExpressionPropertyBinding::ToString() const {
    return fmt::format("Bind [expression] -> {}", DescribeBindingEnd(DataTarget));
}
