// The game's way to its texts: gives the language table to the kit's language manager and looks keys up in it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/core/Ref.h"

class LanguageBook;
class zdLanguageManager;

class Localization {
public:
    static void Describe(engine::TypeBuilder<Localization>& type);

    bool IsAvailable() const { return _localLanguageManager && _bookAsset; }

    const std::shared_ptr<LanguageBook>& Book() const { return _bookAsset; }
    void SetBook(std::shared_ptr<LanguageBook> book) { _bookAsset = std::move(book); }

    /// Takes the scene's language manager, or adds one to the options' object, and loads the language into it.
    void Bind(std::string_view languageCode);
    /// Throws std::invalid_argument for what is no language code.
    void SetLanguage(std::string_view code);

    /// The key itself when it has no text.
    std::string GetValue(std::string_view key) const;

private:
    std::shared_ptr<LanguageBook> _bookAsset;
    engine::Ref<zdLanguageManager> _localLanguageManager;
};

/// GetValue of the options' Localization; the key itself when there are no options.
std::string Localized(std::string_view key);
