// A text, as a rule a key of the language table, with the parameter words by which it is chosen.
// Content writes {_text: key, _params: [dad, sick]}; `_paramCount` is then the number of words unless it is given too.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/session/ISaveable.h"
#include "engine/content/Asset.h"

namespace engine {
class ContentReader;
class Node;
}  // namespace engine

class TextEntry final : public ISaveable {
public:
    /// None and the empty string are saved differently; either ends the words that count.
    using Slot = std::optional<std::string>;

    static constexpr int DEF_PARAM_LIMIT = 3;

    static void Describe(engine::TypeBuilder<TextEntry>& type);
    void Read(const engine::Node& node, engine::ContentReader& reader);

    TextEntry() = default;
    TextEntry(Slot text, Slot p1, Slot p2, Slot p3);

    /// Empty when it has none.
    std::string Text() const { return _text.value_or(""); }

    /// How many words a search must ask for to find it. Setting another count also makes that many slots.
    int ParamCount() const { return _paramCount; }
    void SetParamCount(int count);

    Slot GetParam(int index) const;
    /// Whether the word stands in a slot before the first empty one.
    bool TestParam(std::string_view param) const;

    void SaveGame(engine::NrbfWriter& file) const override;
    void LoadGame(engine::NrbfReader& file) override;

private:
    Slot _text = "";
    std::vector<Slot> _params = std::vector<Slot>(DEF_PARAM_LIMIT);
    int _paramCount = DEF_PARAM_LIMIT;
};
