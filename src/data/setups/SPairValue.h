// A range of whole numbers with both bounds included. Content writes it as [2, 5], as a single number, or by its
// fields.
#pragma once

#include <string>

#include "engine/content/Asset.h"

namespace engine {
class ContentReader;
class Node;
}  // namespace engine

class SPairValue {
public:
    /// "1", "-", "3"; or, when the bounds are equal, only the first.
    struct Texts {
        std::string v1, sep, v2;
    };

    static void Describe(engine::TypeBuilder<SPairValue>& type);
    void Read(const engine::Node& node, engine::ContentReader& reader);

    SPairValue() = default;
    SPairValue(int value1, int value2) : _value1(value1), _value2(value2) {}

    int Value1() const { return _value1; }
    void SetValue1(int value) { _value1 = value; }
    int Value2() const { return _value2; }
    void SetValue2(int value) { _value2 = value; }

    /// A fresh draw each time.
    int Value() const;
    bool Available() const { return _value1 > 0 || _value2 > 0; }
    Texts GetValues() const;

private:
    int _value1 = 0;
    int _value2 = 0;
};
