// A piece of text in the markup tree. Once split it is one word, one run of blanks or one line feed.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "kit/core/zdRecycledMemory.h"
#include "kit/text/markup/zdMarkupElement.h"

class zdMarkupTagSpan;

class zdMarkupString final : public zdMarkupElement, public zdRecycledMemory<zdMarkupString> {
public:
    zdMarkupString() = default;
    /// For the text between two tags: replaces entities, unifies line ends and turns tabs into blanks.
    explicit zdMarkupString(std::string_view text);
    /// For a word or a run of blanks: only replaces entities.
    static std::unique_ptr<zdMarkupString> Obtain(std::string_view text);

    std::string Text;
    /// Whether the text held any white space when the node was made. The line feed that ends the head of a cut word
    /// comes later, so the head still counts as a word.
    bool IsWhitespace = false;

    bool IsLineFeed() const { return Text.size() == 1 && Text[0] == '\n'; }

    std::unique_ptr<zdMarkupTagSpan> SplitWords() const;

    zdMarkupString* AsString() override { return this; }
    std::string ToString() const override { return Text; }

private:
    void _PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) override;
};

bool ContainsWhitespace(std::string_view text);
