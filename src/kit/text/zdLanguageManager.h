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
#include "kit/text/zdLanguageTable.h"

class zdLanguageManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<zdLanguageManager>& type);

    zdLanguageCode CurrentLanguage() const { return currentLanguage; }

    const std::shared_ptr<engine::TextAsset>& DataFile() const { return dataFile; }
    /// Another file reloads the current language.
    void SetDataFile(std::shared_ptr<engine::TextAsset> value);

    /// Reads the language's column, unless it was read from this table before, then localizes the active controls on
    /// this object and below it.
    void LoadLanguage(zdLanguageCode language);

    /// The key itself when the table does not hold it.
    std::string GetValue(std::string_view key) const;

    /// Throws for a language that has no code.
    static zdLanguageCode SystemLanguageToLanguageCode(engine::SystemLanguage language);

    void OnFirstActivation() override;

private:
    /// The texts of one language; they view the cells of the table.
    using Column = std::unordered_map<std::string_view, std::string_view>;

    void ReadDataFile();
    Column ReadColumn(zdLanguageCode language) const;

    zdLanguageCode currentLanguage = zdLanguageCode::None;
    std::shared_ptr<engine::TextAsset> dataFile;
    // The table is read once, and each language's column once from it: the options apply the language each time that
    // they are read, and the player steps back and forth through the languages there.
    std::shared_ptr<engine::TextAsset> readFile;  // the file that `table` was read from
    zdLanguageTable table;
    std::unordered_map<zdLanguageCode, Column> columns;
    const Column* strings = nullptr;
};
