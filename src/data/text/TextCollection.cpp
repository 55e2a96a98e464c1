/*
 * Picks texts at random, either from the whole list or from the entries that fit given words. The
 * search by words first gathers the fitting entries and then draws one, so each overload only has
 * to settle which words to ask for.
 */
#include "data/text/TextCollection.h"

#include "data/Lists.h"
#include "data/text/Localization.h"
#include "engine/reflection/Reflection.h"

namespace {

bool Fits(const TextEntry& entry, const TextCollection::Words& words) {
    if (entry.ParamCount() != std::ssize(words)) return false;
    // Each word is looked up by itself, so {sick, dad} fits an entry [dad, sick], and so does
    // {dad, dad}. With {dad, ""} the entry must still have two parameters, but only dad is
    // compared.
    for (const std::string& word : words) {
        if (word.empty()) break;
        if (!entry.TestParam(word)) return false;
    }
    return true;
}

}  // namespace

void TextCollection::Describe(engine::TypeBuilder<TextCollection>& type) {
    type.Field("_texts", &TextCollection::_texts).Property("Length", &TextCollection::Length);
}

const TextEntry* TextCollection::operator[](int index) const {
    return index >= 0 && index < Length() ? &_texts[index] : nullptr;
}

const TextEntry* TextCollection::GetRandomText() const {
    return _texts.empty() ? nullptr : &Lists::Pick(_texts);
}

std::string TextCollection::GetParametrisedEntry(const Words& words, bool localized) const {
    std::vector<const TextEntry*> approved;
    for (const TextEntry& entry : _texts) {
        if (Fits(entry, words)) approved.push_back(&entry);
    }
    if (approved.empty()) return {};

    const std::string text = Lists::Pick(approved)->Text();
    return localized ? Localized(text) : text;
}

std::string TextCollection::GetParametrisedEntry(std::initializer_list<std::string_view> words, bool localized) const {
    return GetParametrisedEntry(Words(words.begin(), words.end()), localized);
}

std::string TextCollection::GetParametrisedEntry(std::string_view singleParam, bool localized) const {
    return GetParametrisedEntry(nullptr, singleParam, nullptr, localized);
}

std::string TextCollection::GetParametrisedEntry(const Words* modParameters, std::string_view singleParam,
                                                 const Words* constParams, bool localized) const {
    // A single word asks for entries with exactly one parameter. Otherwise `modParameters` wins
    // whenever it is given, even as an empty list, which then finds entries without parameters.
    if (!singleParam.empty()) return GetParametrisedEntry(Words{std::string(singleParam)}, localized);
    const Words* words = modParameters ? modParameters : constParams;
    return words ? GetParametrisedEntry(*words, localized) : std::string();
}
