// One font file, opened with FreeType: it measures and draws single characters at any pixel size.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

class Typeface {
public:
    /// What has to be imitated because the family has no face of that style.
    struct Imitation {
        bool bold = false;
        bool italic = false;
        /// Latin set on a fixed pitch, as a Japanese face sets it, closed up to the ink: neither side of a character is
        /// left wider than a figure's, so that the point of 12.5 stands beside its figures and not in a figure's cell.
        bool proportional = false;
    };

    struct Drawing {
        Bitmap coverage;
        int left = 0;  // pixels from the pen
        int top = 0;   // pixels above the baseline
    };

    /// None when the bytes are no scalable font.
    static std::unique_ptr<Typeface> Open(std::string bytes);
    ~Typeface();

    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool Has(char32_t character) const;
    /// How far the pen moves, in pixels.
    float Advance(char32_t character, int size, Imitation imitation) const;
    Drawing Draw(char32_t character, int size, Imitation imitation);

    /// The height of a capital letter, as a share of the font size.
    float CapHeight() const { return _capHeight; }

private:
    Typeface() = default;

    /// In font units: how far a proportional setting moves the ink to the left, and its advance.
    struct Closing {
        long shift = 0;
        long advance = 0;
    };
    Closing ClosingOf(char32_t character) const;

    std::string _bytes;  // FreeType reads them for as long as the face is open
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    float _capHeight = 0.7f;
    long _figureSide = -1;  // font units: the wider side of a zero beside its ink; none in a face without figures
};

}  // namespace engine
