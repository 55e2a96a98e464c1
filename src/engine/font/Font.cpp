#include "engine/font/Font.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/font/GlyphSheet.h"
#include "engine/font/Typeface.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/text/Unicode.h"

namespace engine {
namespace {

constexpr std::string_view DEFAULT = "Body";
constexpr std::string_view FALLBACK = "Japanese";
/// The fallback's letters fill the square of their size, where the families' own leave room around theirs, so it is
/// drawn at this share of the size asked. A line of Japanese that is broken to hold its width divided by the size in
/// characters may hold one character more, since the word breaking lets a text that long through in one piece: the
/// share gives that character room on the journal's page (28 characters of 29 pixels in 820, at size 30), and a
/// label's layout does not cut the line in the middle of a word.
constexpr float FALLBACK_SHARE = 0.96f;
constexpr std::array<std::string_view, 4> STYLE_SUFFIXES{"", "-Bold", "-Italic", "-BoldItalic"};
constexpr int BOLD_BIT = static_cast<int>(FontStyle::Bold);
constexpr int ITALIC_BIT = static_cast<int>(FontStyle::Italic);

struct DefaultFont {
    DefaultFont() {
        if (!Content::Find(fmt::format("fonts/{}.font", DEFAULT))) Log::Error("fonts/{}.font is missing", DEFAULT);
    }

    std::shared_ptr<Font> font = Assets::Load<Font>(DEFAULT);
};

struct LatinFace {
    bool fromFallback = false;
};

}  // namespace

struct Font::Source {
    Typeface* face;
    Typeface::Imitation imitation;
    int size;  // in pixels, at which the face draws the character
};

struct Font::Shape {
    Typeface::Drawing drawing;
    int advance = 0;
};

void Font::Describe(TypeBuilder<Font>& type) {
    type.Property("Generation", &Font::Generation);
}

std::shared_ptr<Font> Font::LoadFile(std::string_view name) {
    Faces faces;
    for (std::size_t style = 0; style < faces.size(); ++style) {
        const std::string file = fmt::format("fonts/{}{}.font", name, STYLE_SUFFIXES[style]);
        std::optional<std::string> bytes = Content::Read(file);
        if (!bytes && style == 0) return nullptr;
        if (!bytes) continue;
        faces[style] = Typeface::Open(std::move(*bytes));
        if (!faces[style]) throw std::runtime_error(file + ": the font is damaged");
    }
    return std::make_shared<Font>(std::move(faces));
}

std::shared_ptr<Font> Font::Default() {
    return Service<DefaultFont>().font;
}

void Font::SetFallbackDrawsLatin(bool draws) {
    Service<LatinFace>().fromFallback = draws;
}

bool Font::DrawsLatinFromFallback() {
    const LatinFace* face = FindService<LatinFace>();
    return face && face->fromFallback;
}

const Typeface* Font::FaceOf(char32_t character, FontStyle style) {
    constexpr int SOME_SIZE = 32;  // which face draws a character does not depend on its size
    const std::optional<Source> source = FindSource(character, SOME_SIZE, style);
    return source ? source->face : nullptr;
}

Font::Font(Faces faces)
    : _faces(std::move(faces)),
      _sheet(std::make_unique<GlyphSheet>()),
      _material(std::make_shared<Material>(Shader::Require(Shader::TEXT), _sheet->GetTexture())) {
    _material->SetTextureScale(Vec2(0));
}

Font::~Font() = default;

const std::shared_ptr<Texture>& Font::GetTexture() const {
    return _sheet->GetTexture();
}

float Font::CapHeight() const {
    return _faces[0]->CapHeight();
}

float Font::Advance(char32_t character, int size, FontStyle style) {
    const std::optional<Source> source = FindSource(character, size, style);
    return source ? source->face->Advance(character, source->size, source->imitation) : 0;
}

void Font::Request(std::string_view utf8, int size, FontStyle style) {
    // Most requests are for letters that are in place already, and those need no copy of the text.
    for (std::size_t position = 0; position < utf8.size();) {
        const char32_t character = NextCharacter(utf8, position);
        if (IsDrawable(character, size) && !FindPlaced(KeyOf(character, size, style))) {
            return Request(ToUtf32(utf8), size, style);
        }
    }
}

void Font::Request(std::u32string_view characters, int size, FontStyle style) {
    const int sideBefore = GetTexture()->Width();
    // A handler that finds the fresh texture full as well goes without, or the rebuilds would never end.
    const bool startsOver = !PlaceAll(characters, size, style) && !_isRefilling;
    if (startsOver) {
        _glyphs.clear();
        _recent.fill({});
        _sheet->Clear();
        if (!PlaceAll(characters, size, style)) Log::Warning("Too much large text at once for the font {}", Name());
    }
    if (!startsOver && GetTexture()->Width() == sideBefore) return;

    ++_generation;
    const bool wasRefilling = std::exchange(_isRefilling, _isRefilling || startsOver);
    const std::shared_ptr<void> restore(nullptr, [&](void*) { _isRefilling = wasRefilling; });
    TextureRebuilt.Raise();
}

Glyph Font::GetGlyph(char32_t character, int size, FontStyle style) {
    if (!IsDrawable(character, size)) return {};
    const PlacedGlyph* placed = FindPlaced(KeyOf(character, size, style));
    if (!placed) {
        Request(std::u32string_view(&character, 1), size, style);
        placed = FindPlaced(KeyOf(character, size, style));
        if (!placed) return {};
    }
    Glyph glyph = *placed;
    const float side = GetTexture()->Width();
    glyph.uv = {glyph.uv.x / side, glyph.uv.y / side, glyph.uv.width / side, glyph.uv.height / side};
    return glyph;
}

const Font::PlacedGlyph* Font::FindPlaced(std::uint64_t key) {
    auto& [recentKey, recent] = _recent[(key >> 32 ^ key >> 8 ^ key * 7) % _recent.size()];
    if (recent && recentKey == key) return recent;
    const auto found = _glyphs.find(key);
    if (found == _glyphs.end()) return nullptr;
    recentKey = key;
    recent = &found->second;
    return recent;
}

std::optional<Font::Source> Font::FindSource(char32_t character, int size, FontStyle style) {
    if (!IsDrawable(character, size)) return {};
    Font* fallback = Fallback();
    const int fallbackSize = std::max(1, RoundToInt(FALLBACK_SHARE * static_cast<float>(size)));
    if (fallback && IsLatin(character) && DrawsLatinFromFallback()) {
        if (std::optional<Source> source = fallback->FindOwnSource(character, fallbackSize, style)) {
            source->imitation.proportional = true;  // its Latin stands on a fixed pitch, unlike the family's
            return source;
        }
    }
    if (std::optional<Source> source = FindOwnSource(character, size, style)) return source;
    return fallback ? fallback->FindOwnSource(character, fallbackSize, style) : std::nullopt;
}

std::optional<Font::Source> Font::FindOwnSource(char32_t character, int size, FontStyle style) const {
    const int wanted = static_cast<int>(style);
    for (const int drawn : {wanted & (BOLD_BIT | ITALIC_BIT), wanted & BOLD_BIT, wanted & ITALIC_BIT, 0}) {
        if (!_faces[drawn] || !_faces[drawn]->Has(character)) continue;
        const int lacking = wanted & ~drawn;
        return Source{_faces[drawn].get(), {(lacking & BOLD_BIT) != 0, (lacking & ITALIC_BIT) != 0}, size};
    }
    return {};
}

Font* Font::Fallback() {
    if (!_fallback) {
        std::shared_ptr<Font> fallback = Assets::Load<Font>(FALLBACK);
        _fallback = fallback.get() == this ? nullptr : std::move(fallback);
    }
    return _fallback->get();
}

bool Font::PlaceAll(std::u32string_view characters, int size, FontStyle style) {
    bool allFit = true;
    for (const char32_t character : characters) {
        const bool isNew = IsDrawable(character, size) && !FindPlaced(KeyOf(character, size, style));
        if (isNew && !Place(character, size, style)) allFit = false;
    }
    return allFit;
}

std::optional<Font::Shape> Font::ShapeOf(char32_t character, int size, FontStyle style) {
    const std::optional<Source> source = FindSource(character, size, style);
    if (!source) return {};
    return Shape{source->face->Draw(character, source->size, source->imitation),
                 RoundToInt(source->face->Advance(character, source->size, source->imitation))};
}

Font::Ink Font::InkOf(char32_t character, int size, FontStyle style) {
    const std::optional<Shape> shape = ShapeOf(character, size, style);
    if (!shape || shape->drawing.coverage.Width() == 0) return {};
    const int left = shape->drawing.left;
    return {left, left + shape->drawing.coverage.Width(), shape->advance};
}

bool Font::Place(char32_t character, int size, FontStyle style) {
    PlacedGlyph glyph;
    if (std::optional<Shape> shape = ShapeOf(character, size, style)) {
        const auto& [coverage, left, top] = shape->drawing;
        const int advance = shape->advance;
        glyph = {.isAvailable = true, .box = Rect::Between({0, 0}, {advance, 0}), .advance = advance};

        if (coverage.Width() > 0 && coverage.Height() > 0) {
            // An empty rim keeps a scaled quad from cutting into the ink. There is none on the right, where it would
            // add to the advance.
            const glm::ivec2 cell{std::max(coverage.Width(), advance - left) + 1, coverage.Height() + 2};
            const std::optional<glm::ivec2> place = _sheet->Reserve(cell);
            if (!place) return false;
            GetTexture()->Paste(coverage, place->x + 1, place->y + 1);
            glyph.box = Rect::Between({left - 1, top + 1}, {left - 1 + cell.x, top + 1 - cell.y});
            glyph.uv = Rect::Between(*place, *place + cell);
        }
    }
    _glyphs.emplace(KeyOf(character, size, style), glyph);
    return true;
}

}  // namespace engine
