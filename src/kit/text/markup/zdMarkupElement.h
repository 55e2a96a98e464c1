// A node of a parsed rich text: a tag or a piece of text. It owns its children and lays itself out into boxes.
#pragma once

#include <memory>
#include <string>
#include <vector>

class zdMarkupBox;
class zdMarkupString;
class zdMarkupTag;
struct zdMarkupStyle;

class zdMarkupElement {
public:
    using List = std::vector<std::unique_ptr<zdMarkupElement>>;

    zdMarkupElement() = default;
    zdMarkupElement(const zdMarkupElement&) = delete;
    zdMarkupElement& operator=(const zdMarkupElement&) = delete;
    virtual ~zdMarkupElement() = default;

    /// None at the top level.
    zdMarkupElement* Parent() const { return _parent; }
    const List& ChildNodes() const { return _children; }

    void AddChildNode(std::unique_ptr<zdMarkupElement> node);
    /// A negative index adds nothing, and one beyond the end appends.
    void InsertChildNode(std::unique_ptr<zdMarkupElement> node, int index);

    void PerformLayout(zdMarkupBox& container, const zdMarkupStyle& style) { _PerformLayoutImpl(container, style); }

    virtual zdMarkupTag* AsTag() { return nullptr; }
    virtual zdMarkupString* AsString() { return nullptr; }
    virtual std::string ToString() const = 0;

protected:
    /// An element that changes the style does so on a copy of its own.
    virtual void _PerformLayoutImpl(zdMarkupBox& container, const zdMarkupStyle& style) = 0;

private:
    zdMarkupElement* _parent = nullptr;
    List _children;
};
