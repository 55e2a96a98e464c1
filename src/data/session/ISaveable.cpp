/*
 * Moves string lists to and from the save file; both functions must keep the same order, as values
 * are read back one by one.
 */
#include "data/session/ISaveable.h"

#include "engine/storage/Nrbf.h"

void SaveStrings(engine::NrbfWriter& file, const std::vector<std::string>& strings) {
    file.WriteCount(strings.size());
    for (const std::string& text : strings) file.WriteString(text);
}

std::vector<std::string> LoadStrings(engine::NrbfReader& file) {
    std::vector<std::string> strings(file.ReadCount());
    for (std::string& text : strings) text = file.ReadString();
    return strings;
}
