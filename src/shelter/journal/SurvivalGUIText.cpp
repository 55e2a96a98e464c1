// The journal's paragraphs, its texts, and the status text cut into pages.
#include <cmath>

#include "data/options/Settings.h"
#include "data/text/Localization.h"
#include "engine/text/Unicode.h"
#include "kit/controls/zdLabel.h"
#include "kit/controls/zdPanel.h"
#include "kit/text/zdRichTextLabel.h"
#include "screens/common/Wrapped.h"
#include "shelter/TheShelter.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/journal/SurvivalGUI.h"

namespace {

using Type = EJournalTextEntryType;

constexpr std::string_view KEY_PREFIX = "srv_";
constexpr std::string_view LINE_BREAK_TAG = "<br>";
constexpr std::string_view FOUR_LINE_BREAKS = "<br><br><br><br>";
/// Breaks at the very end of a text are counted within this many characters.
constexpr int TRAILING_BREAKS_SPAN = 3 * static_cast<int>(LINE_BREAK_TAG.size());
constexpr int MAX_PAGES = 100;

bool IsKeyCharacter(char32_t character) {
    return character == U'_' || engine::IsLetterOrDigit(character);
}

/// The end of the key that starts at `start`: letters, digits and underscores, up to where another key begins.
std::size_t KeyEnd(std::string_view text, std::size_t start) {
    std::size_t end = start + 1;
    while (end < text.size()) {
        if (text.substr(end).starts_with(KEY_PREFIX)) break;
        std::size_t next = end;
        if (!IsKeyCharacter(engine::NextCharacter(text, next))) break;
        end = next;
    }
    return end;
}

/// The span is counted in characters, not bytes: most scripts other than the Latin alphabet take several bytes.
int CountTrailingBreaks(std::string_view text) {
    const int characters = engine::CharacterCount(text);
    if (characters <= TRAILING_BREAKS_SPAN) return 0;
    int count = 0;
    for (std::size_t at = engine::CharacterOffset(text, characters - TRAILING_BREAKS_SPAN); at < text.size(); ++at) {
        if (text.substr(at).starts_with(LINE_BREAK_TAG)) ++count;
    }
    return count;
}

void EraseAll(std::string& text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

}  // namespace

// Paragraphs

void SurvivalGUI::AddTextEntry(std::string_view text, EJournalTextEntryType entryType, int postSpacingBreaks,
                               int postSpacingWhitespaces, bool allowEmpty) {
    if (text.empty() && !allowEmpty) return;
    if (_nextFreeTextEntry < static_cast<int>(_textEntries.size())) {
        _textEntries[_nextFreeTextEntry].Set(text, entryType, postSpacingBreaks, postSpacingWhitespaces);
    } else {
        _textEntries.emplace_back(text, entryType, postSpacingBreaks, postSpacingWhitespaces);
    }
    ++_nextFreeTextEntry;
}

std::optional<int> SurvivalGUI::FindPlaceBetween(EJournalTextEntryType prevEntryType,
                                                 EJournalTextEntryType nextEntryType) const {
    if (prevEntryType == Type::NONE && !_textEntries.empty() && _textEntries.front().Compare(nextEntryType)) return 0;
    if (nextEntryType == Type::NONE && _nextFreeTextEntry > 0 &&
        _textEntries[_nextFreeTextEntry - 1].Compare(prevEntryType)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i + 1 < _textEntries.size() && _textEntries[i + 1].EntryType() != Type::NONE; ++i) {
        if (_textEntries[i].Compare(prevEntryType) && _textEntries[i + 1].Compare(nextEntryType)) {
            return static_cast<int>(i + 1);
        }
    }
    return std::nullopt;
}

void SurvivalGUI::InsertTextEntry(std::string_view text, EJournalTextEntryType entryType, int postSpacingBreaks,
                                  int postSpacingWhitespaces, EJournalTextEntryType prevEntryType,
                                  EJournalTextEntryType nextEntryType, bool allowEmpty) {
    if (text.empty() && !allowEmpty) return;
    const std::optional<int> place = FindPlaceBetween(prevEntryType, nextEntryType);
    if (!place) {
        AddTextEntry(text, entryType, postSpacingBreaks, postSpacingWhitespaces);
        return;
    }
    _textEntries.emplace(_textEntries.begin() + *place, text, entryType, postSpacingBreaks, postSpacingWhitespaces);
    ++_nextFreeTextEntry;
}

void SurvivalGUI::SetTextEntry(int index, std::string_view text, EJournalTextEntryType entryType, int breaks,
                               int blanks) {
    if (index >= 0 && index < static_cast<int>(_textEntries.size()))
        _textEntries[index].Set(text, entryType, breaks, blanks);
}

void SurvivalGUI::UpdateLastTextEntry(int postSpacingBreaks) {
    if (_nextFreeTextEntry > 0) _textEntries[_nextFreeTextEntry - 1].SetPostSpacingBreaks(postSpacingBreaks);
}

void SurvivalGUI::ClearTextEntries() {
    for (JournalTextEntry& entry : _textEntries) entry.Reset();
    _nextFreeTextEntry = 0;
}

void SurvivalGUI::ProcessTextEntries() {
    const int count = static_cast<int>(_textEntries.size());
    for (int i = 0; i < count; ++i) {
        const Type previous = i > 0 ? _textEntries[i - 1].EntryType() : Type::NONE;
        const Type next = i + 1 < _nextFreeTextEntry ? _textEntries[i + 1].EntryType() : Type::NONE;
        _textEntries[i].Process(previous, next);
    }
    // The page ends where the last paragraph does.
    if (_nextFreeTextEntry >= 2) _textEntries[_nextFreeTextEntry - 1].SetPostSpacingBreaks(0);
}

void SurvivalGUI::OutputTextEntries(std::string& sb) const {
    for (const JournalTextEntry& entry : _textEntries) entry.Output(sb);
}

// Texts

void SurvivalGUI::ClearTexts() {
    _dayText.clear();
    _statusText.clear();
    _eventText.clear();
    _rationText.clear();
    ClearTextEntries();
}

void SurvivalGUI::ClearStatusText() {
    _statusText.clear();
    _currentStatusText.clear();
    ClearTextEntries();
}

void SurvivalGUI::ClearExpeditionText() {
    _expeditionText.clear();
    _currentExpeditionText.clear();
}

void SurvivalGUI::SetTitleText(const std::string& text) {
    if (_textTitleLabel) _textTitleLabel->SetText(text);
}

void SurvivalGUI::ShowTimer(bool show) {
    SurvivalControl& control = TheShelter::Control();
    if (show) {
        if (_datTimerText) _datTimerText->SetText(_dayText);
        control.TimerFadeIn.Raise();
    } else {
        control.TimerFadeOut.Raise();
    }
}

void SurvivalGUI::SetEventText(const std::string& text) {
    if (_eventTextLabel) _eventTextLabel->SetText(text);
    _currentEventText = text;
}

void SurvivalGUI::SetExpeditionText(const std::string& text, const std::string& dadText, const std::string& momText,
                                    const std::string& daughterText, const std::string& sonText) {
    if (_expeditionStatusLabel) _expeditionStatusLabel->SetText(text);
    _currentExpeditionText = text;
    if (_expeditionDadLabel) _expeditionDadLabel->SetText(dadText);
    if (_expeditionMomLabel) _expeditionMomLabel->SetText(momText);
    if (_expeditionDaughterLabel) _expeditionDaughterLabel->SetText(daughterText);
    if (_expeditionSonLabel) _expeditionSonLabel->SetText(sonText);
}

void SurvivalGUI::SetRationText(const std::string& text) {
    if (!_rationPanel) return;
    if (auto* label = _rationPanel->Find<zdRichTextLabel>("TextLabel")) label->SetText(text);
}

void SurvivalGUI::OutputStatus() {
    ProcessTextEntries();
    OutputTextEntries(_statusText);
    SetStatusText();
}

std::string SurvivalGUI::LocalizeText(std::string_view text) {
    std::string result;
    std::size_t done = 0;
    for (std::size_t start = text.find(KEY_PREFIX); start != std::string_view::npos;
         start = text.find(KEY_PREFIX, done)) {
        const std::size_t end = KeyEnd(text, start);
        result.append(text.substr(done, start - done));
        result += Localized(text.substr(start, end - start));
        done = end;
    }
    result.append(text.substr(done));
    return result;
}

void SurvivalGUI::SetStatusText(std::string_view text) {
    const std::string raw(text.empty() ? std::string_view(_statusText) : text);
    if (_statusPagesLabels.empty()) return;
    _currentStatusTextRaw = raw;
    _currentStatusText = LocalizeText(raw);
    ShowOnStatusLabels(_currentStatusText);
}

void SurvivalGUI::ShowOnStatusLabels(const std::string& text) {
    for (const engine::Ref<zdRichTextLabel>& label : _statusPagesLabels) {
        if (label) label->SetText(text);
    }
}

void SurvivalGUI::AddLineBreak(std::string& sb, int count, bool testIfNotEmpty, bool append, int insertIndex) {
    if (count > 0 && !(testIfNotEmpty && sb.empty())) {
        for (int i = 0; i < count; ++i) {
            if (append) {
                sb += LINE_BREAK_TAG;
            } else {
                sb.insert(std::min<std::size_t>(std::max(insertIndex, 0), sb.size()), LINE_BREAK_TAG);
            }
        }
    }
    EraseAll(sb, FOUR_LINE_BREAKS);
}

// Pages

void SurvivalGUI::ProcessStatusTextPages(std::string_view append, int pageAppend) {
    if (_statusPagesLabels.empty() || !_statusPagesLabels.front()) return;
    zdRichTextLabel& label = *_statusPagesLabels.front();
    // The label may be hidden or faded out, and lays its text out only when drawn: do it now.
    label.LayOut();
    const float pageHeight = label.Size().y;
    const float fontSize = static_cast<float>(label.FontSize());
    const float content = label.ContentSize().y;

    _currentStatusPage = 0;
    _currentlyUsedStatusLabel = 0;
    const float frac = pageHeight > 0 ? content / pageHeight - std::floor(content / pageHeight) : 0;
    _statusText = _currentStatusText;
    const float trimmed = content - static_cast<float>(CountTrailingBreaks(_currentStatusText)) * fontSize;

    int pages = MAX_PAGES + 1;
    for (int n = 1; n <= MAX_PAGES; ++n) {
        if (trimmed <= static_cast<float>(n) * pageHeight) {
            pages = n;
            break;
        }
    }
    if (pages <= MAX_PAGES && frac != 0) {
        _lastStatusDiff = static_cast<float>(pages) * pageHeight - trimmed;
        const int padding = fontSize > 0 ? engine::RoundToInt(_lastStatusDiff / fontSize) : 0;
        AddLineBreak(_statusText, padding, true, true, 0);
    }
    _statusText += append;
    if (Settings::Data()->DoesCurrentLanguageWordwrap()) std::erase(_statusText, '\n');
    _currentStatusText = _statusText;
    ShowOnStatusLabels(_currentStatusText);
    _statusPages = pageAppend + pages;
}

void SurvivalGUI::ResetStatus() {
    _statusPages = 1;
    ShowOnStatusLabels({});
}

void SurvivalGUI::ScrollStatusPage(int pageIndex, bool down, bool toEnd) {
    if (pageIndex < 0 || pageIndex >= static_cast<int>(_statusPagesLabels.size())) return;
    zdRichTextLabel* label = _statusPagesLabels[pageIndex].Get();
    if (!label) return;
    if (toEnd) {
        if (down) {
            label->ScrollToBottom();
        } else {
            label->ScrollToTop();
        }
        return;
    }
    const zdRichTextLabel* first = _statusPagesLabels.front().Get();
    const float pageHeight = first ? first->Size().y : label->Size().y;
    label->ForceScrollPosition({0, pageHeight * static_cast<float>(_currentStatusPage)});
}
