/*
 * Prepares the text between tags and cuts it into words, runs of blanks and single line feeds,
 * each a node of its own under one span. At layout each node becomes one inline text box in the
 * container.
 */
#include "kit/text/markup/zdMarkupString.h"

#include "engine/text/Format.h"
#include "engine/text/Unicode.h"
#include "kit/text/markup/boxes/zdMarkupBoxText.h"
#include "kit/text/markup/tags/zdMarkupTagSpan.h"
#include "kit/text/markup/zdMarkupEntity.h"

namespace {

std::string processWhitespace(std::string text) {
    // Has to come first: otherwise "\r\n" would turn into two line feeds.
    text = engine::ReplaceAll(text, "\r\n", "\n");
    text = engine::ReplaceAll(text, "\r", "\n");
    return engine::ReplaceAll(text, "\t", "    ");
}

/// Where the word, the run of blanks or the line feed that begins at `start` ends.
std::size_t EndOfRun(std::string_view text, std::size_t start) {
    std::size_t end = start;
    const char32_t first = engine::NextCharacter(text, end);
    // A line feed is a run by itself, so "ab  c\n\n" splits into "ab", two blanks, "c", and two
    // separate line feeds.
    if (first == '\n') return end;

    const bool isBlank = engine::IsWhiteSpace(first);
    for (std::size_t next = end; next < text.size(); end = next) {
        const char32_t character = engine::NextCharacter(text, next);
        // `end` still lies before the character that differs, which therefore begins the next run.
        if (character == '\n' || engine::IsWhiteSpace(character) != isBlank) break;
    }
    return end;
}

}  // namespace

bool ContainsWhitespace(std::string_view text) {
    for (std::size_t position = 0; position < text.size();) {
        if (engine::IsWhiteSpace(engine::NextCharacter(text, position))) return true;
    }
    return false;
}

zdMarkupString::zdMarkupString(std::string_view text)
    : Text(processWhitespace(zdMarkupEntity::Replace(text))), IsWhitespace(ContainsWhitespace(Text)) {}

std::unique_ptr<zdMarkupString> zdMarkupString::Obtain(std::string_view text) {
    auto node = std::make_unique<zdMarkupString>();
    node->Text = zdMarkupEntity::Replace(text);
    node->IsWhitespace = ContainsWhitespace(node->Text);
    return node;
}

// The runs follow each other without gaps, so the children together cover the whole text. An empty
// text gives a span without children.
std::unique_ptr<zdMarkupTagSpan> zdMarkupString::SplitWords() const {
    auto span = zdMarkupTagSpan::Obtain();
    const std::string_view text = Text;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = EndOfRun(text, start);
        span->AddChildNode(Obtain(text.substr(start, end - start)));
        start = end;
    }
    return span;
}

void zdMarkupString::_PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) {
    // Without a font the text adds no box, and so takes no room.
    if (!style.Font) return;
    auto box = zdMarkupBoxText::Obtain(this, zdMarkupDisplayType::Inline, style);
    // Three blanks in a row show as one unless the style preserves them. Only the box gets the
    // single blank; the node keeps its text.
    const bool collapses = IsWhitespace && !style.PreserveWhitespace;
    box->SetText(collapses ? std::string_view(" ") : Text, IsWhitespace);
    container.AddChild(std::move(box));
}
