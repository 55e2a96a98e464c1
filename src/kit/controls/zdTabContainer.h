// A stack of panels as pages, of which only the selected one shows. A tab strip that names it selects its pages.
#pragma once

#include <string>

#include "kit/core/zdControl.h"

class zdAtlas;
class zdPanel;

class zdTabContainer : public zdControl {
public:
    static void Describe(engine::TypeBuilder<zdTabContainer>& type);

    PropertyChangedEventHandler<int> SelectedIndexChanged;

    zdAtlas* Atlas() const;
    void SetAtlas(zdAtlas* value);
    const std::string& BackgroundSprite() const { return backgroundSprite; }
    void SetBackgroundSprite(const std::string& value) { Change(backgroundSprite, value); }
    /// Insets every page.
    const zdMargins& Padding() const { return padding; }
    void SetPadding(zdMargins value);

    /// -1 shows no page.
    int SelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int value) { selectPageByIndex(value); }

    /// A page like the first, named after its place, shown or hidden at the next selection.
    zdPanel& AddTabPage();

    virtual void OnSelectedIndexChanged(int index);

    void OnEnabled() override;

protected:
    void OnControlAdded(zdControl& child) override;
    void OnControlRemoved(zdControl& child) override;
    void OnRebuildRenderData() override;

private:
    void selectPageByIndex(int value);
    void arrangeTabPages();
    void OnPageChanged();

    mutable engine::Ref<zdAtlas> atlas;
    std::string backgroundSprite;
    zdMargins padding;
    int selectedIndex = 0;
};
