/*
 * Gathers rectangles, pictures and texts during a frame, then paints them in that order from a
 * callback that the renderer holds for as long as this object lives. Callers measure from the top
 * left and the painter from the bottom left, so each request is flipped as it is taken in. OnInput
 * empties the lists, so whatever is to be seen must be asked for again after it and before the
 * renderer calls Compose.
 */
#include "engine/ui/text/TextOverlay.h"

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteSheet.h"

namespace engine {

TextOverlay::TextOverlay() {
    Service<Renderer>().SetOverlay([this](DrawList& list) { Compose(list); });
}

TextOverlay::~TextOverlay() {
    // The callback captures this object, so it must not outlive it; the renderer may already have
    // gone.
    if (Renderer* renderer = FindService<Renderer>()) renderer->SetOverlay({});
}

void TextOverlay::Show(std::string_view text, Rect area, int fontSize, Color color, Alignment align) {
    const std::shared_ptr<Font> font = Font::Default();
    if (!font) return;
    if (_labelCount == std::ssize(_labels)) _labels.emplace_back();
    Label& label = _labels[_labelCount++];
    // On a screen 1080 high, an area at y 100 with height 50 becomes y 930.
    area.y = Screen::Height() - area.y - area.height;
    label.layout.Update(text, {.font = font, .smallestSize = fontSize, .largestSize = fontSize, .align = align}, area);
    label.color = ToColor32(color);
}

void TextOverlay::Fill(Rect area, Color color) {
    area.y = Screen::Height() - area.y - area.height;
    _plates.push_back({area, ToColor32(color)});
}

void TextOverlay::Picture(const SpriteSheet& sheet, std::string_view name, Rect area, Color tint) {
    const Sprite* sprite = sheet.Find(name);
    if (!sprite) return;
    area.y = Screen::Height() - area.y - area.height;
    _images.push_back({sheet.GetTexture(), sprite->region, area, ToColor32(tint)});
}

void TextOverlay::OnInput() {
    _plates.clear();
    _images.clear();
    _labelCount = 0;
}

void TextOverlay::Compose(DrawList& list) {
    const UiPlacement screen{.clip = Rect::Between({0, 0}, Screen::Size())};
    _painter.PaintFrame([&] {
        if (!_plates.empty()) _painter.Use(nullptr, nullptr);
        for (const Plate& plate : _plates) _painter.Quad(screen, plate.area, {}, plate.color);
        for (const Image& image : _images) {
            _painter.Use(nullptr, image.texture);
            _painter.Quad(screen, image.area, image.uv, image.color);
        }
        for (Label& label : std::span(_labels).first(_labelCount)) label.layout.Paint(_painter, screen, label.color);
    });
    _painter.Submit(list);
}

}  // namespace engine
