// Text over everything else, for one frame, with no object or canvas: `Service<TextOverlay>().Show(...)` in each frame
// in which it should be seen. It is meant for diagnostics and the system's own screens.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

class SpriteSheet;
class Texture;

class TextOverlay : public System {
public:
    TextOverlay();
    ~TextOverlay() override;

    /// `area` is in screen pixels from the TOP left, and so is the font size.
    void Show(std::string_view text, Rect area, int fontSize, Color color = WHITE,
              Alignment align = Alignment::TopLeft);

    /// A plain rectangle, measured the same way, under all of the frame's text.
    void Fill(Rect area, Color color);
    /// A picture of an atlas, tinted, over the rectangles and under the text. An unknown name shows nothing.
    void Picture(const SpriteSheet& sheet, std::string_view name, Rect area, Color tint = WHITE);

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

    struct Image {
        std::shared_ptr<Texture> texture;
        Rect uv;
        Rect area;
        Color32 color;
    };

    void Compose(DrawList& list);

    std::vector<Plate> _plates;
    std::vector<Image> _images;
    std::vector<Label> _labels;  // those beyond the count are kept for their storage
    int _labelCount = 0;
    UiPainter _painter;
};

}  // namespace engine
