/*
 * Keeps a text with its word slots and a separate count of parameters. The search compares the
 * count first and then tests words against the slots, so the two may differ: three slots with one
 * word can count as one.
 */
#include "data/text/TextEntry.h"

#include "engine/content/ContentReader.h"
#include "engine/storage/Nrbf.h"

void TextEntry::Describe(engine::TypeBuilder<TextEntry>& type) {
    type.Field("_text", &TextEntry::_text)
        .Field("_params", &TextEntry::_params)
        .Field("_paramCount", &TextEntry::_paramCount)
        .Property("Text", &TextEntry::Text)
        .Property("ParamCount", &TextEntry::ParamCount)
        .Method("GetParam", &TextEntry::GetParam);
}

void TextEntry::Read(const engine::Node& node, engine::ContentReader& reader) {
    reader.ReadFields(node, engine::InstanceOf(*this));
    // Without this, content that lists two words would keep the default count of three and not be
    // found by two.
    if (node.Find("_params") && !node.Find("_paramCount")) _paramCount = static_cast<int>(_params.size());
}

// An empty string counts here, unlike none: dad, "", none makes two.
TextEntry::TextEntry(Slot text, Slot p1, Slot p2, Slot p3)
    : _text(std::move(text)),
      _params{std::move(p1), std::move(p2), std::move(p3)},
      _paramCount(static_cast<int>(std::ranges::count_if(_params, &Slot::has_value))) {}

void TextEntry::SetParamCount(int count) {
    // A count that is already set leaves the slots alone; a smaller one drops the last words.
    if (count < 0 || count == _paramCount) return;
    _params.resize(count);
    _paramCount = count;
}

TextEntry::Slot TextEntry::GetParam(int index) const {
    if (index < 0 || index >= std::ssize(_params)) return std::nullopt;
    return _params[index];
}

bool TextEntry::TestParam(std::string_view param) const {
    for (const Slot& slot : _params) {
        if (!slot || slot->empty()) return false;
        if (*slot == param) return true;
    }
    return false;
}

void TextEntry::SaveGame(engine::NrbfWriter& file) const {
    file.WriteOptionalString(_text);
    file.WriteCount(_params.size());
    for (const Slot& slot : _params) file.WriteOptionalString(slot);
}

// Must read in the order in which SaveGame writes: text, number of slots, slots.
void TextEntry::LoadGame(engine::NrbfReader& file) {
    _text = file.ReadOptionalString();
    _paramCount = file.ReadCount();
    _params.resize(_paramCount);
    for (Slot& slot : _params) slot = file.ReadOptionalString();
}
