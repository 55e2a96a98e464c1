// The texts of one language, read from one column of a comma-separated table whose header row names the languages and
// whose first column holds the keys. Localized controls translate their texts and sprite names through it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/content/TextAsset.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Component.h"
#include "kit/text/zdLanguageCode.h"

class zdLanguageManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<zdLanguageManager>& type);

    zdLanguageCode CurrentLanguage() const { return currentLanguage; }

    const std::shared_ptr<engine::TextAsset>& DataFile() const { return dataFile; }
    /// Another file reloads the current language.
    void SetDataFile(std::shared_ptr<engine::TextAsset> value);

    /// Reads the language's column, unless it was the last read from the same table, then localizes the active controls
    /// on this object and below it.
    void LoadLanguage(zdLanguageCode language);

    /// The key itself when the table does not hold it.
    std::string GetValue(std::string_view key) const;

    /// Throws for a language that has no code.
    static zdLanguageCode SystemLanguageToLanguageCode(engine::SystemLanguage language);

    void OnFirstActivation() override;

private:
    void ParseDataFile();

    zdLanguageCode currentLanguage = zdLanguageCode::None;
    std::shared_ptr<engine::TextAsset> dataFile;
    std::unordered_map<std::string, std::string> strings;
    // What the strings were read from, for the options apply the language each time that they are read.
    std::shared_ptr<engine::TextAsset> readFile;
    zdLanguageCode readLanguage = zdLanguageCode::None;
    bool read = false;
};
