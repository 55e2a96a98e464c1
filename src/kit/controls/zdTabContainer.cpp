/*
 * Shows one of its child controls at a time and fits the panels among them into the padded area.
 * Selecting a page sets the visibility of every child, lays the panels out and then announces the
 * index. Children are watched while they belong to the container, so a change to one of them from
 * outside brings the layout back. The index counts all child controls, whereas sizing touches
 * panels only.
 */
#include "kit/controls/zdTabContainer.h"

#include "kit/controls/zdBackground.h"
#include "kit/controls/zdControlAtlas.h"
#include "kit/controls/zdPanel.h"
#include "kit/text/sprites/zdAtlas.h"

using engine::Vec2;
using engine::Vec3;

namespace {

const Vec2 DEFAULT_SIZE{256, 256};

}  // namespace

void zdTabContainer::Describe(engine::TypeBuilder<zdTabContainer>& type) {
    using Self = zdTabContainer;
    type.Base<zdControl>()
        .Field("atlas", &Self::atlas)
        .Field("backgroundSprite", &Self::backgroundSprite)
        .Field("padding", &Self::padding)
        .Field("selectedIndex", &Self::selectedIndex)
        .Property("Atlas", &Self::Atlas, &Self::SetAtlas)
        .Property("BackgroundSprite", &Self::BackgroundSprite, &Self::SetBackgroundSprite)
        .Property("Padding", &Self::Padding, &Self::SetPadding)
        .Property("SelectedIndex", &Self::SelectedIndex, &Self::SetSelectedIndex)
        .Method("AddTabPage", &Self::AddTabPage)
        .Event("SelectedIndexChanged", &Self::SelectedIndexChanged);
}

zdAtlas* zdTabContainer::Atlas() const {
    return zdControlAtlas::Resolve(*this, atlas);
}

void zdTabContainer::SetAtlas(zdAtlas* value) {
    zdControlAtlas::Change(*this, atlas, value);
}

void zdTabContainer::SetPadding(zdMargins value) {
    // Constraining comes before the comparison, so that what is compared is what would be stored.
    zdRectExtensions::ConstrainPadding(value);
    if (value == padding) return;
    padding = value;
    arrangeTabPages();
}

void zdTabContainer::selectPageByIndex(int value) {
    // With three children, 7 becomes 2 and -5 becomes -1. An index of -1 means no page and hides
    // them all; it is also the result for an empty container.
    const int index = std::max(std::min(value, controls.Count() - 1), -1);
    if (index == selectedIndex) return;
    selectedIndex = index;
    for (int i = 0; i < controls.Count(); ++i) {
        if (zdControl* page = controls[i].Get()) page->SetIsVisible(i == index);
    }
    arrangeTabPages();
    Invalidate();
    OnSelectedIndexChanged(index);
}

void zdTabContainer::OnSelectedIndexChanged(int index) {
    SignalHierarchy("OnSelectedIndexChanged", index);
    SelectedIndexChanged.Raise(*this, index);
}

void zdTabContainer::arrangeTabPages() {
    // A size of 256 by 256 with 8 on each side gives pages of 240 by 240 at (8, 8).
    const Vec2 inner = size - Vec2(padding.Horizontal(), padding.Vertical());
    ForEachChild([&](zdControl& child) {
        if (!dynamic_cast<zdPanel*>(&child)) return;
        child.SetSize(inner);
        child.SetRelativePosition(Vec3(padding.left, padding.top, 0));
    });
}

zdPanel& zdTabContainer::AddTabPage() {
    const zdPanel* model = nullptr;
    ForEachChild([&model](zdControl& child) {
        // The first panel serves as the model. It is looked up before the new page exists, so the
        // page cannot become its own model.
        if (!model) model = dynamic_cast<zdPanel*>(&child);
    });
    // The number follows the count of all controls: with two present, the name is "Tab Page 3".
    const std::string name = "Tab Page " + std::to_string(controls.Count() + 1);
    zdPanel& page = engine::Object::Create(name, &GetObject()).Add<zdPanel>();
    page.SetAtlas(Atlas());
    page.SetAnchor(zdAnchorStyle::All);
    page.SetClipChildren(true);
    if (model) {
        // The model's atlas replaces the container's, so that its background sprite is looked up
        // in the atlas it came from.
        page.SetAtlas(model->Atlas());
        page.SetBackgroundSprite(model->BackgroundSprite());
    }
    arrangeTabPages();
    Invalidate();
    return page;
}

void zdTabContainer::OnPageChanged() {
    // Changes made during a layout pass, or while layout is suspended, are ignored rather than
    // starting another arrangement.
    if (IsPerformingLayout() || IsLayoutSuspended()) return;
    arrangeTabPages();
    Invalidate();
}

void zdTabContainer::OnControlAdded(zdControl& child) {
    zdControl::OnControlAdded(child);
    // The handlers capture this container, so OnControlRemoved has to detach all three.
    child.IsVisibleChanged.Add(this, [this](zdControl&, bool) { OnPageChanged(); });
    child.PositionChanged.Add(this, [this](zdControl&, Vec2) { OnPageChanged(); });
    child.SizeChanged.Add(this, [this](zdControl&, Vec2) { OnPageChanged(); });
    arrangeTabPages();
}

void zdTabContainer::OnControlRemoved(zdControl& child) {
    zdControl::OnControlRemoved(child);
    child.IsVisibleChanged.RemoveAll(this);
    child.PositionChanged.RemoveAll(this);
    child.SizeChanged.RemoveAll(this);
    arrangeTabPages();
}

void zdTabContainer::OnRebuildRenderData() {
    zdBackground::Draw(*this, *renderData, Atlas(), backgroundSprite,
                       ApplyOpacity(IsEnabled() ? color : disabledColor));
}

void zdTabContainer::OnEnabled() {
    zdControl::OnEnabled();
    if (size == Vec2(0)) SetSize(DEFAULT_SIZE);
    // The authored pages show as selected from the start, not all on top of each other.
    updateControlHierarchy(true);
    // Visibility is set directly because selectPageByIndex returns early for an index that is
    // already selected. No event is raised, and the hierarchy must be refreshed first so that the
    // loop sees the pages.
    for (int i = 0; i < controls.Count(); ++i) {
        if (zdControl* page = controls[i].Get()) page->SetIsVisible(i == selectedIndex);
    }
}
