/*
 * Builds the element tree in one pass over the source. The scanner yields one tag after the other;
 * the text before each is split into words and added first, then the tag, so the children keep the
 * order of the source. TreeBuilder holds the chain of open tags and hangs each new element on the
 * innermost one. Parse wraps this, gives the top-level tags their owner and turns an exception
 * into an error message.
 */
#include "kit/text/markup/zdMarkupParser.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "kit/text/markup/tags/zdMarkupBlockTags.h"
#include "kit/text/markup/tags/zdMarkupInlineTags.h"
#include "kit/text/markup/tags/zdMarkupTagAnchor.h"
#include "kit/text/markup/tags/zdMarkupTagImg.h"
#include "kit/text/markup/tags/zdMarkupTagList.h"
#include "kit/text/markup/tags/zdMarkupTagSpan.h"
#include "kit/text/markup/zdMarkupScanner.h"
#include "kit/text/markup/zdMarkupString.h"
#include "kit/text/zdRichTextLabel.h"

namespace {

template <class Tag>
std::unique_ptr<zdMarkupTag> Make(std::string name) {
    return std::make_unique<Tag>(std::move(name));
}

struct TagType {
    std::string_view name;
    std::unique_ptr<zdMarkupTag> (*make)(std::string name);
};

// Keys are in lower case, as the scanner delivers names. The name is passed on to the tag, which
// lets one class serve "h1" to "h6".
constexpr TagType TAG_TYPES[] = {
    {"p", Make<zdMarkupTagParagraph>}, {"br", Make<zdMarkupTagBr>},       {"img", Make<zdMarkupTagImg>},
    {"b", Make<zdMarkupTagBold>},      {"strong", Make<zdMarkupTagBold>}, {"i", Make<zdMarkupTagItalic>},
    {"em", Make<zdMarkupTagItalic>},   {"span", Make<zdMarkupTagSpan>},   {"font", Make<zdMarkupTagFont>},
    {"a", Make<zdMarkupTagAnchor>},    {"pre", Make<zdMarkupTagPre>},     {"ul", Make<zdMarkupTagList>},
    {"ol", Make<zdMarkupTagList>},     {"li", Make<zdMarkupTagListItem>}, {"h1", Make<zdMarkupTagHeading>},
    {"h2", Make<zdMarkupTagHeading>},  {"h3", Make<zdMarkupTagHeading>},  {"h4", Make<zdMarkupTagHeading>},
    {"h5", Make<zdMarkupTagHeading>},  {"h6", Make<zdMarkupTagHeading>},
};

std::unique_ptr<zdMarkupTag> parseTag(const zdMarkupScanner::TagMatch& match) {
    if (match.isEndTag) {
        // An end tag carries no attributes and needs no class of its own, since it serves only to
        // close what is open.
        auto tag = Make<zdMarkupTag>(match.name);
        tag->IsEndTag = true;
        return tag;
    }
    const auto* type = std::ranges::find(TAG_TYPES, match.name, &TagType::name);
    auto tag = type == std::end(TAG_TYPES) ? Make<zdMarkupTag>(match.name) : type->make(match.name);
    // The |= keeps a mark that the tag's own constructor may have set, even when the markup has no
    // slash.
    tag->IsClosedTag |= match.isClosed;
    tag->Attributes = zdMarkupScanner::ReadAttributes(match.attributes);
    return tag;
}

// For "a<b>c" the top level gets a span with "a" and the tag b, and b gets a span with "c". A tag
// joins the tree when it opens, so one that is never closed needs no work at the end.
class TreeBuilder {
public:
    void AddText(std::string_view text) {
        if (!text.empty()) Append(zdMarkupString(text).SplitWords());
    }

    void AddTag(std::unique_ptr<zdMarkupTag> tag) {
        if (tag->IsEndTag && !_open.empty()) return CloseInnermost();
        // An end tag with nothing open goes into the tree like a closed tag; neither can take
        // children.
        if (tag->IsEndTag || tag->IsClosedTag) return Append(std::move(tag));
        // Counted, so that the matching end tag does not close an outer one. With 200 tags open,
        // "<b>x</b>" raises the count to 1, adds x to the innermost open tag and lowers the count
        // to 0 again.
        if (_open.size() == zdMarkupParser::MAX_DEPTH) {
            ++_ignoredTags;
            return;
        }
        // The pointer is taken before the move empties `tag`. It stays valid because the tree
        // moves only the owning pointers, not the nodes.
        zdMarkupTag* opened = tag.get();
        Append(std::move(tag));
        _open.push_back(opened);
    }

    zdMarkupElement::List TakeElements() { return std::move(_topLevel); }

private:
    void Append(std::unique_ptr<zdMarkupElement> element) {
        if (_open.empty()) return _topLevel.push_back(std::move(element));
        _open.back()->AddChildNode(std::move(element));
    }

    void CloseInnermost() {
        if (_ignoredTags == 0) return _open.pop_back();
        --_ignoredTags;
    }

    zdMarkupElement::List _topLevel;
    std::vector<zdMarkupTag*> _open;
    int _ignoredTags = 0;
};

zdMarkupElement::List parseMarkup(std::string_view source) {
    TreeBuilder tree;
    zdMarkupScanner scanner(source);
    std::size_t position = 0;
    while (const auto match = scanner.NextTag()) {
        tree.AddText(source.substr(position, match->start - position));
        tree.AddTag(parseTag(*match));
        position = match->end;
    }
    tree.AddText(source.substr(position));
    return tree.TakeElements();
}

}  // namespace

zdMarkupElement::List zdMarkupParser::Parse(zdRichTextLabel* owner, std::string_view source) {
    try {
        zdMarkupElement::List elements = parseMarkup(source);
        for (const auto& element : elements) {
            if (zdMarkupTag* tag = element->AsTag()) tag->SetOwner(owner);
        }
        return elements;
    } catch (const std::exception& error) {
        const std::string message = fmt::format("Error:{} | Stack:{}", error.what(), "zdMarkupParser::Parse");
        // The label shows the message in place of its text, while the caller gets an empty list.
        if (owner) owner->SetText(message);
        engine::Log::Error("{}", message);
        return {};
    }
}
