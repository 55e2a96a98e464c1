// The journal's paragraphs, its texts, and the status text cut into pages.
#include <algorithm>
#include <cmath>

#include "data/base/WordWrapper.h"
#include "data/options/Settings.h"
#include "data/text/Localization.h"
#include "engine/text/Unicode.h"
#include "kit/controls/zdLabel.h"
#include "kit/controls/zdPanel.h"
#include "kit/text/fonts/zdFontBase.h"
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
    for (const auto& [label, line] :
         {std::pair{&_expeditionDadLabel, &dadText}, std::pair{&_expeditionMomLabel, &momText},
          std::pair{&_expeditionDaughterLabel, &daughterText}, std::pair{&_expeditionSonLabel, &sonText}}) {
        if (*label) (*label)->SetText(WrappedToFit(**label, *line));
    }
}

std::string SurvivalGUI::WrappedToFit(const zdLabel& label, const std::string& text) {
    const zdFontBase* font = label.Font();
    if (!font || !WordWrapper::DoesCurrentLanguageWordwrap()) return text;
    // The wrapper lets a text one character longer than the line through unbroken; the line is one shorter, so that
    // such a text still fits.
    const float characterSize = std::ceil(label.TextScale() * static_cast<float>(font->FontSize()));
    const int characters = characterSize > 0 ? static_cast<int>(label.Width() / characterSize) : 0;
    return WordWrapper::GetInstance().WrapText(text, characters - 1, WordWrapper::EWrapAlgorithm::Dynamic);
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

namespace {

using Line = zdRichTextLabel::Line;

/// A page that ends with a sentence leaves at least this share of itself filled; otherwise it ends after any line.
constexpr float LEAST_FILL_AT_SENTENCE = 0.5f;
/// Pixels by which a line may pass the page's foot and still count as whole: layouts round to pixels.
constexpr float FIT_TOLERANCE = 0.5f;

bool HasLetters(std::string_view words) {
    for (std::size_t at = 0; at < words.size();) {
        if (engine::IsLetter(engine::NextCharacter(words, at))) return true;
    }
    return false;
}

/// Whether the last word ends with a full stop, a question or an exclamation, in any script, before closing quotes.
bool EndsSentence(std::string_view words) {
    static constexpr std::u32string_view CLOSERS = U"\"'\u2019\u201D)\u300D\u300F\uFF09";
    static constexpr std::u32string_view ENDS = U".!?\u2026\u3002\uFF01\uFF1F";
    char32_t last = 0;
    for (std::size_t at = 0; at < words.size();) {
        const char32_t character = engine::NextCharacter(words, at);
        if (!engine::IsWhiteSpace(character) && CLOSERS.find(character) == std::u32string_view::npos) last = character;
    }
    return ENDS.find(last) != std::u32string_view::npos;
}

/// Whether an empty line or more stand between line `next` and the one before: a paragraph begins at `next`.
bool BeginsParagraph(const std::vector<Line>& lines, std::size_t next) {
    return next == 0 || lines[next].top > lines[next - 1].bottom + FIT_TOLERANCE;
}

/// A page may begin at line `next` when it starts a sentence or a paragraph: a page of pictures and counts alone
/// would be parted from what they belong to. It may not leave the first line of a paragraph alone at the foot of the
/// page before, with the rest of the paragraph overleaf.
bool EndsThought(const std::vector<Line>& lines, std::size_t next) {
    const Line& before = lines[next - 1];
    if (BeginsParagraph(lines, next)) return true;
    if (BeginsParagraph(lines, next - 1)) return false;
    return EndsSentence(before.words) || !HasLetters(before.words);
}

/// The first line of the page after the one that begins with line `first` at `top`, given that line `overflow` runs
/// past it.
std::size_t NextPageStart(const std::vector<Line>& lines, std::size_t first, float top, std::size_t overflow,
                          float pageHeight) {
    for (std::size_t next = overflow; next > first; --next) {
        if (!HasLetters(lines[next].words)) continue;
        if (lines[next - 1].bottom - top < pageHeight * LEAST_FILL_AT_SENTENCE) break;
        if (EndsThought(lines, next)) return next;
    }
    for (std::size_t next = overflow; next > first; --next) {
        if (HasLetters(lines[next].words)) return next;
    }
    return overflow;
}

/// Where each page begins: at the first line that the page before cannot show whole. A page rather ends with a
/// sentence or a paragraph, where that leaves it at least half full, but not with a paragraph's first line alone; and a
/// line of pictures and counts stays with the words above it. The first page begins at the top, whatever stands there.
std::vector<float> PageTops(const std::vector<Line>& lines, float pageHeight) {
    std::vector<float> tops{0};
    std::size_t first = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == first || lines[i].bottom - tops.back() <= pageHeight + FIT_TOLERANCE) continue;
        first = NextPageStart(lines, first, tops.back(), i, pageHeight);
        tops.push_back(lines[first].top);
        i = first;
    }
    return tops;
}

}  // namespace

void SurvivalGUI::ProcessStatusTextPages(std::string_view append, int pageAppend) {
    if (_statusPagesLabels.empty() || !_statusPagesLabels.front()) return;
    zdRichTextLabel& label = *_statusPagesLabels.front();
    const float pageHeight = StatusPageHeight();
    // The label may be hidden or faded out, and lays its text out only when drawn: do it now.
    label.LayOut();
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
        const float blank = static_cast<float>(pages) * pageHeight - trimmed;
        const int padding = fontSize > 0 ? engine::RoundToInt(blank / fontSize) : 0;
        AddLineBreak(_statusText, padding, true, true, 0);
    }
    _statusText += append;
    if (Settings::Data()->DoesCurrentLanguageWordwrap()) std::erase(_statusText, '\n');
    _currentStatusText = _statusText;
    ShowOnStatusLabels(_currentStatusText);

    // The pages are cut from the lines as they now stand, so that none is cut in two or shown twice.
    label.LayOut();
    const std::vector<Line> lines = label.Lines();
    _statusPageTops = PageTops(lines, pageHeight);
    _statusPages = pageAppend + static_cast<int>(_statusPageTops.size());
    if (!lines.empty()) _lastStatusDiff = pageHeight - (lines.back().bottom - _statusPageTops.back());
    for (const engine::Ref<zdRichTextLabel>& shown : _statusPagesLabels) {
        if (shown) ShowStatusPageOn(*shown, 0);
    }
}

float SurvivalGUI::StatusPageHeight() {
    if (_statusPageHeight <= 0 && !_statusPagesLabels.empty() && _statusPagesLabels.front())
        _statusPageHeight = _statusPagesLabels.front()->Size().y;
    return _statusPageHeight;
}

void SurvivalGUI::ShowStatusPageOn(zdRichTextLabel& label, int page) {
    const float pageHeight = StatusPageHeight();
    const int last = static_cast<int>(_statusPageTops.size()) - 1;
    page = std::clamp(page, 0, last);
    const float top = _statusPageTops[page];
    const float shown = page < last ? std::min(pageHeight, _statusPageTops[page + 1] - top) : pageHeight;
    label.SetHeight(shown);
    label.ForceScrollPosition({0, top});
}

void SurvivalGUI::ResetStatus() {
    _statusPages = 1;
    _statusPageTops = {0};
    ShowOnStatusLabels({});
    for (const engine::Ref<zdRichTextLabel>& label : _statusPagesLabels) {
        if (label) ShowStatusPageOn(*label, 0);
    }
}

void SurvivalGUI::ScrollStatusPage(int pageIndex, bool down, bool toEnd) {
    if (pageIndex < 0 || pageIndex >= static_cast<int>(_statusPagesLabels.size())) return;
    zdRichTextLabel* label = _statusPagesLabels[pageIndex].Get();
    if (!label) return;
    const int lastPage = static_cast<int>(_statusPageTops.size()) - 1;
    ShowStatusPageOn(*label, toEnd ? (down ? lastPage : 0) : _currentStatusPage);
}
