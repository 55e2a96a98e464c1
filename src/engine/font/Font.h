// A family of type that draws characters on demand, at any pixel size and in four styles, into one shared texture.
// `Assets::Load<Font>("Journal")` reads fonts/<name>.font and its -Bold, -Italic and -BoldItalic faces; a style without
// a face is imitated. What the family lacks is taken from the font "Japanese", drawn a little smaller.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/content/Asset.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/text/Unicode.h"

namespace engine {

class GlyphSheet;
class Material;
class Texture;
class Typeface;

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

inline EnumNames NamesOf(FontStyle) {
    return {"Normal", "Bold", "Italic", "BoldItalic"};
}

/// One character at one size. Lengths are whole pixels, y up; all are zero for an unavailable character.
struct Glyph {
    bool isAvailable = false;
    /// From the pen on the BASELINE: `y` is the top edge and `height` is negative, so the quad runs down from (x, y).
    /// It is padded so that x + width reaches the advance. Who lays text out from a line's top subtracts the ascent.
    Rect box;
    /// In the texture, from the lower left, with a positive height; never rotated.
    Rect uv;
    int advance = 0;
};

class Font : public Asset {
public:
    /// Larger characters, and those of no size, are unavailable. So are control characters.
    static constexpr int LARGEST_SIZE = 512;

    static void Describe(TypeBuilder<Font>& type);
    static std::shared_ptr<Font> LoadFile(std::string_view name);
    /// For texts that name none. If it is missing, that is logged, once.
    static std::shared_ptr<Font> Default();
    /// While a language is shown whose letters only the fallback has, the fallback draws the figures, signs and Latin
    /// letters as well, so that a line of that language is in one face and its figures stand as tall as its words.
    static void SetFallbackDrawsLatin(bool draws);

    using Faces = std::array<std::unique_ptr<Typeface>, 4>;  // by style; the first must be there
    explicit Font(Faces faces);
    ~Font() override;

    /// Raised inside a request, once its characters are in place, when texture coordinates that were given out earlier
    /// no longer hold. Handlers may make requests of their own.
    Event<> TextureRebuilt;
    /// Grows with every rebuild, for those who would sooner ask than be told.
    int Generation() const { return _generation; }

    /// Puts the characters into the texture.
    void Request(std::string_view utf8, int size, FontStyle style = FontStyle::Normal);
    void Request(std::u32string_view characters, int size, FontStyle style = FontStyle::Normal);

    /// Requests the character if nobody has yet.
    Glyph GetGlyph(char32_t character, int size, FontStyle style = FontStyle::Normal);

    /// Hands each character of a text and its box to `visit`, while every drawable one is in the texture already; the
    /// box is empty for the others. At the first that is missing it stops, requests nothing and answers false, and what
    /// was visited is to be thrown away. A text measured as it is requested is spared looking up each letter twice.
    template <class Visit>
    bool VisitPlaced(std::string_view utf8, int size, FontStyle style, Visit&& visit);

    /// The advance before rounding. It draws nothing, so it is the way to try many sizes.
    float Advance(char32_t character, int size, FontStyle style = FontStyle::Normal);
    /// The height of a capital letter, as a share of the size.
    float CapHeight() const;
    /// The face that draws the character in the style: its own or the fallback's. None where no face has it.
    const Typeface* FaceOf(char32_t character, FontStyle style = FontStyle::Normal);
    /// Where a character's ink lies, in whole pixels from the pen, and where the pen goes on: what the blank between
    /// two characters set side by side is made of. All zero for one that no face has, or that leaves no ink.
    struct Ink {
        int left = 0;
        int right = 0;
        int advance = 0;
    };
    Ink InkOf(char32_t character, int size, FontStyle style = FontStyle::Normal);

    /// The font's own material and its main texture. Both are the same objects for as long as the font lives.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    const std::shared_ptr<Texture>& GetTexture() const;

private:
    struct Source;

    /// A glyph whose `uv` is in pixels, which stay true as the texture grows.
    using PlacedGlyph = Glyph;

    static bool IsDrawable(char32_t character, int size) {
        const bool isControl = character < 0x20 || (character >= 0x7F && character < 0xA0);
        return !isControl && size > 0 && size <= LARGEST_SIZE;
    }
    static bool IsLatin(char32_t character) { return character > U' ' && character < 0x7F; }
    static bool DrawsLatinFromFallback();
    /// A Latin character that the fallback draws is another glyph than the family's own.
    static std::uint64_t KeyOf(char32_t character, int size, FontStyle style) {
        constexpr std::uint64_t FROM_FALLBACK = 0x80;
        return std::uint64_t{character} << 32 | static_cast<std::uint64_t>(size) << 8 |
               static_cast<std::uint8_t>(style) | (IsLatin(character) && DrawsLatinFromFallback() ? FROM_FALLBACK : 0);
    }

    /// None for a character that has not been placed.
    const PlacedGlyph* FindPlaced(std::uint64_t key);

    std::optional<Source> FindSource(char32_t character, int size, FontStyle style);
    std::optional<Source> FindOwnSource(char32_t character, int size, FontStyle style) const;
    Font* Fallback();
    struct Shape;
    std::optional<Shape> ShapeOf(char32_t character, int size, FontStyle style);
    bool Place(char32_t character, int size, FontStyle style);
    bool PlaceAll(std::u32string_view characters, int size, FontStyle style);

    Faces _faces;
    std::optional<std::shared_ptr<Font>> _fallback;  // looked for when first needed
    std::unique_ptr<GlyphSheet> _sheet;
    std::shared_ptr<Material> _material;
    std::unordered_map<std::uint64_t, PlacedGlyph> _glyphs;
    /// A text asks for its letters several times over while it is measured and drawn, so the last few answers are
    /// kept at hand. The map's entries stay where they are until it is cleared.
    std::array<std::pair<std::uint64_t, const PlacedGlyph*>, 256> _recent{};
    int _generation = 0;
    bool _isRefilling = false;
};

template <class Visit>
bool Font::VisitPlaced(std::string_view utf8, int size, FontStyle style, Visit&& visit) {
    for (std::size_t position = 0; position < utf8.size();) {
        const char32_t character = NextCharacter(utf8, position);
        if (!IsDrawable(character, size)) {
            visit(character, Rect());
            continue;
        }
        const PlacedGlyph* placed = FindPlaced(KeyOf(character, size, style));
        if (!placed) return false;
        visit(character, placed->box);
    }
    return true;
}

}  // namespace engine
