// An authored list of texts from which the game picks one: any, or one whose parameter words fit the situation.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "data/text/TextEntry.h"
#include "engine/content/Asset.h"

class TextCollection : public engine::Asset {
public:
    using Words = std::vector<std::string>;

    static void Describe(engine::TypeBuilder<TextCollection>& type);

    int Length() const { return static_cast<int>(_texts.size()); }
    const std::vector<TextEntry>& Entries() const { return _texts; }
    /// None outside the list.
    const TextEntry* operator[](int index) const;
    const TextEntry* GetRandomText() const;

    /// The text of a random entry that has as many parameters as there are words and holds them all, in any order;
    /// empty when there is none. An empty word and those after it count but are not compared.
    std::string GetParametrisedEntry(const Words& words, bool localized) const;
    std::string GetParametrisedEntry(std::initializer_list<std::string_view> words, bool localized) const;
    /// An empty single word finds nothing.
    std::string GetParametrisedEntry(std::string_view singleParam, bool localized) const;
    /// By the first that is given of the single word, `modParameters` and `constParams`.
    std::string GetParametrisedEntry(const Words* modParameters, std::string_view singleParam, const Words* constParams,
                                     bool localized) const;

private:
    std::vector<TextEntry> _texts;
};
