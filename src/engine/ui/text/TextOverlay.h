// Text over everything else, for one frame, with no object or canvas: `Service<TextOverlay>().Show(...)` in each frame
// in which it should be seen. It is meant for diagnostics and the system's own screens.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

class TextOverlay : public System {
public:
    TextOverlay();
    ~TextOverlay() override;

    /// `area` is in screen pixels from the TOP left, and so is the font size.
    void Show(std::string_view text, Rect area, int fontSize, Color color = WHITE,
              Alignment align = Alignment::TopLeft);

    /// A plain rectangle, measured the same way, under all of the frame's text.
    void Fill(Rect area, Color color);

    void OnInput() override;

private:
    struct Label {
        TextLayout layout;
        Color32 color;
    };

    struct Plate {
        Rect area;
        Color32 color;
    };

    void Compose(DrawList& list);

    std::vector<Plate> _plates;
    std::vector<Label> _labels;  // those beyond the count are kept for their storage
    int _labelCount = 0;
    UiPainter _painter;
};

}  // namespace engine
