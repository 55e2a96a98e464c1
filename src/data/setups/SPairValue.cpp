/*
 * Reads a range from content in its three spellings, draws numbers from it and gives its bounds as
 * text.
 */
#include "data/setups/SPairValue.h"

#include "data/Tags.h"
#include "engine/content/ContentReader.h"
#include "engine/core/Random.h"

void SPairValue::Describe(engine::TypeBuilder<SPairValue>& type) {
    type.Field("_value1", &SPairValue::_value1)
        .Field("_value2", &SPairValue::_value2)
        .Property("Value1", &SPairValue::Value1, &SPairValue::SetValue1)
        .Property("Value2", &SPairValue::Value2, &SPairValue::SetValue2)
        .Property("Available", &SPairValue::Available);
}

// A single 4 becomes the range 4 to 4, and a list [2, 5] sets both bounds in that order. Anything
// else is read by the field names registered in Describe.
void SPairValue::Read(const engine::Node& node, engine::ContentReader& reader) {
    if (node.IsScalar()) {
        _value1 = _value2 = node.AsInt();
    } else if (node.IsList()) {
        if (node.items.size() != 2) node.Fail("expected a range of two numbers");
        *this = {node.items[0].AsInt(), node.items[1].AsInt()};
    } else {
        reader.ReadFields(node, engine::InstanceOf(*this));
    }
}

// The upper bound of the draw is exclusive, hence the 1 added: a range of 2 to 5 can give 5, but
// not 6.
int SPairValue::Value() const {
    return engine::Random::Int(_value1, _value2 + 1);
}

SPairValue::Texts SPairValue::GetValues() const {
    if (_value1 == _value2) return {std::to_string(_value1)};
    return {std::to_string(_value1), Tags::PAIR_VALUE_SEP, std::to_string(_value2)};
}
