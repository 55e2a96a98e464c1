// What the watch shows while the preparation runs, so that it reads apart from the minute itself: a striped mustard
// wedge from the needle up to the top, which shrinks as the siren nears, and a tag under the watch that counts the
// seconds to it. A tap or Space in that time takes nothing, and a word springs up to say that the siren has not
// sounded yet. The watch itself ticks on as ever.
#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class UiImage;
}

class Watch;
class Wrapped;
class zdTweenPlayableBase;

class PreparationCount : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PreparationCount>& type);

    void OnFirstActivation() override;
    void OnFrame() override;

    /// The seconds still to come before the siren, by the watch's ticks; none once it has sounded or before the watch
    /// has started.
    static std::optional<int> SecondsToSiren(const Watch& watch, bool preGame);

private:
    /// A tap or Space on the run's controls.
    void OnTap();
    std::optional<int> SecondsToSiren() const;

    engine::Ref<Watch> _watch;
    engine::Ref<engine::Transform> _needle;
    engine::Ref<engine::UiImage> _wedge;
    engine::Ref<engine::Object> _tag;
    engine::Ref<Wrapped> _tagText;
    engine::Ref<zdTweenPlayableBase> _notYet;
    int _shownSeconds = -1;
};
