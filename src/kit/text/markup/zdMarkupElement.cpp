/*
 * Links nodes into the tree: the parent takes ownership and the child gets the plain back pointer
 * that Parent() returns.
 */
#include "kit/text/markup/zdMarkupElement.h"

#include <algorithm>

void zdMarkupElement::AddChildNode(std::unique_ptr<zdMarkupElement> node) {
    node->_parent = this;
    _children.push_back(std::move(node));
}

void zdMarkupElement::InsertChildNode(std::unique_ptr<zdMarkupElement> node, int index) {
    if (index < 0) return;
    node->_parent = this;
    _children.insert(_children.begin() + std::min<std::ptrdiff_t>(index, std::ssize(_children)), std::move(node));
}
