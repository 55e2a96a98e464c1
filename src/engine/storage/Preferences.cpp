// The file is a heading, one line "type <tab> key <tab> value" for each entry, and a closing line that shows that
// nothing was cut off.
#include "engine/storage/Preferences.h"

#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/Format.h"

namespace engine {

namespace {

/// Records, achievements and marks take a few kilobytes.
constexpr std::uintmax_t MOST_BYTES = 16 * MEBIBYTE;
constexpr std::string_view FIRST_LINE = "preferences 1";
constexpr std::string_view LAST_LINE = "end";
// The order is that of the alternatives in Entry: Write picks a name by value.index(), and
// LoadLine tests the names by position. A change of order has to be made in all three.
constexpr std::string_view TYPE_NAMES[] = {"int", "float", "string"};

// The two strings run in parallel: a letter in ESCAPE_LETTERS stands for the character at the same
// position in ESCAPED, so a line feed, at 2, is written as a backslash and 'n'.
constexpr std::string_view ESCAPED = "\\\t\n\r";
constexpr std::string_view ESCAPE_LETTERS = "\\tnr";

// Puts the separating tab before the text. Escaping leaves no bare tab or line break inside a
// field, which is what lets Load split into lines and LoadLine split at tabs before anything is
// unescaped.
void AppendField(std::string& file, std::string_view text) {
    file += '\t';
    for (const char letter : text) {
        const std::size_t escape = ESCAPED.find(letter);
        if (escape == std::string_view::npos) {
            file += letter;
        } else {
            file += {'\\', ESCAPE_LETTERS[escape]};
        }
    }
}

// Undoes AppendField for one field. A backslash at the end, or before a letter that AppendField
// never writes, gives none, and LoadLine then refuses the line.
std::optional<std::string> Unescape(std::string_view field) {
    std::string text;
    for (std::size_t at = 0; at < field.size(); ++at) {
        if (field[at] != '\\') {
            text += field[at];
            continue;
        }
        const std::size_t escape = ++at < field.size() ? ESCAPE_LETTERS.find(field[at]) : std::string_view::npos;
        if (escape == std::string_view::npos) return std::nullopt;
        text += ESCAPED[escape];
    }
    return text;
}

/// Unlike ParseFloat, this reads back every float that can be stored, infinities included.
std::optional<float> ParseStoredFloat(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

Preferences::Preferences() : Preferences(Service<DataFolder>().File(FILE_NAME)) {}

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    Load();
}

// Null means that the key is missing or that it holds another type; the getters give their
// fallback for both. The pointer leads into the map, so it must not be kept across a change to the
// entry.
template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Entry value) {
    const auto entry = _entries.find(key);
    // Entries of different types are never equal, so an int 1 over a float 1 counts as a change.
    // Storing an equal value leaves _changed alone.
    if (entry != _entries.end() && entry->second == value) return;
    _entries.insert_or_assign(std::string(key), std::move(value));
    _changed = true;
}

bool Preferences::Has(std::string_view key) const {
    return _entries.contains(key);
}

void Preferences::Delete(std::string_view key) {
    if (_entries.erase(std::string(key)) > 0) _changed = true;
}

void Preferences::DeleteAll() {
    _entries.clear();
    _changed = true;
}

void Preferences::Save() {
    Write(Durability::Cached);
}

void Preferences::OnQuit() {
    Write(Durability::Flushed);
}

void Preferences::Load() {
    if (!FileExists(_file)) return;
    // When ReadFile gives nothing, the empty text yields no lines, so the file is treated as a
    // damaged one.
    const std::string text = ReadFile(_file, MOST_BYTES).value_or("");
    const std::vector<std::string_view> lines = SplitLines(text);

    bool sound = lines.size() >= 2 && lines.front() == FIRST_LINE && lines.back() == LAST_LINE;
    // The last line is never an entry: in a file that was cut off it may hold half a number.
    for (std::size_t line = 1; line + 1 < lines.size(); ++line) sound &= LoadLine(lines[line]);

    // LoadLine stores through Set, which raises _changed. A sound file matches memory and needs no
    // write, but after a damaged one the flag must be up, or the Save below would do nothing.
    _changed = !sound;
    if (sound) return;
    // Must come before Save, which writes the entries that could be read to a new file under the
    // same name.
    SetDamagedFileAside();
    Save();
}

bool Preferences::LoadLine(std::string_view line) {
    const std::vector<std::string_view> fields = Split(line, '\t');
    if (fields.size() != 3) return false;
    const std::optional<std::string> key = Unescape(fields[1]);

    std::optional<Entry> value;
    if (fields[0] == TYPE_NAMES[0]) value = ParseInt(fields[2]);
    if (fields[0] == TYPE_NAMES[1]) value = ParseStoredFloat(fields[2]);
    if (fields[0] == TYPE_NAMES[2]) value = Unescape(fields[2]);
    if (!key || !value) return false;

    Set(*key, std::move(*value));
    return true;
}

void Preferences::SetDamagedFileAside() {
    const SetAsideResult aside = SetAside(_file, "damaged");
    Log::Warning("The preferences in {} are damaged; {}", _file.string(),
                 aside.error ? aside.error.message() : "the file is kept as " + aside.path.string());
}

void Preferences::Write(Durability durability) {
    if (!_changed) return;

    std::string text(FIRST_LINE);
    for (const auto& [key, value] : _entries) {
        text.append("\n").append(TYPE_NAMES[value.index()]);
        AppendField(text, key);
        // Without a precision, fmt writes the shortest digits that read back as the same float, so
        // ParseStoredFloat loses nothing.
        AppendField(text, std::visit([](const auto& held) { return fmt::format("{}", held); }, value));
    }
    text.append("\n").append(LAST_LINE).append("\n");

    const std::error_code error = ReplaceFile(_file, text, durability);
    if (error && !_failureLogged)
        Log::Warning("Cannot save the preferences to {}: {}", _file.string(), error.message());
    if (error) DataFolder::NoteWriteFailure(error);
    // A failure leaves the entries marked as changed, so the next call writes again, and keeps the
    // log quiet until a write has succeeded.
    _changed = _failureLogged = static_cast<bool>(error);
}

}  // namespace engine
