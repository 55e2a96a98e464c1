// The language table, joined from all the .csv files of a content folder so that each topic can have its own.
// Content names it by that folder. Every file must begin with the same heading.
#pragma once

#include <memory>
#include <string_view>

#include "engine/content/TextAsset.h"

class LanguageBook : public engine::TextAsset {
public:
    using TextAsset::TextAsset;

    static std::shared_ptr<LanguageBook> LoadFile(std::string_view folder);
};
