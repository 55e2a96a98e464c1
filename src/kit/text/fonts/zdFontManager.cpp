#include "kit/text/fonts/zdFontManager.h"

#include <algorithm>

#include "kit/core/zdControl.h"
#include "kit/text/fonts/IRendersText.h"
#include "kit/text/fonts/zdDynamicFont.h"

namespace {

using FontList = std::vector<engine::Ref<zdFontBase>>;

/// Both hold only dynamic fonts.
struct FontLists {
    FontList dirty;
    FontList rebuildList;
};

bool Holds(const FontList& list, const zdFontBase* font) {
    return font && std::find(list.begin(), list.end(), font) != list.end();
}

void AddIfDynamic(FontList& list, zdFontBase* font) {
    if (!Holds(list, font) && dynamic_cast<zdDynamicFont*>(font)) list.emplace_back(font);
}

void QueueAllTexts() {
    // By index, so that a control may come or go meanwhile.
    const zdControlList& controls = zdControl::ActiveInstances();
    for (int i = 0; i < controls.Count(); ++i) {
        if (auto* text = dynamic_cast<IRendersText*>(controls[i].Get())) text->UpdateFontInfo();
    }
}

}  // namespace

void zdFontManager::Invalidate(zdFontBase* font) {
    AddIfDynamic(engine::Service<FontLists>().dirty, font);
}

bool zdFontManager::IsDirty(const zdFontBase* font) {
    return Holds(engine::Service<FontLists>().dirty, font);
}

void zdFontManager::FlagPendingRequests(zdFontBase* font) {
    AddIfDynamic(engine::Service<FontLists>().rebuildList, font);
}

void zdFontManager::RebuildDynamicFonts() {
    FontLists& lists = engine::Service<FontLists>();
    if (!lists.dirty.empty()) QueueAllTexts();

    // A flush can rebuild a texture, whose users then queue their texts again. Those wait for the next frame.
    for (const engine::Ref<zdFontBase>& font : std::exchange(lists.rebuildList, {})) {
        if (font) static_cast<zdDynamicFont&>(*font).FlushCharacterRequests();
    }
    lists.dirty.clear();
}
