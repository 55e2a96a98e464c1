// Text: the vertex colour, as far as the glyph covers the pixel.
#pragma blend alpha
#pragma depth off
#pragma cull off
#pragma queue 3000

#include "Flat"

#ifdef FRAGMENT
void main() {
    fragment = ClippedTint();
    fragment.a *= texture(u_texture, uv).a;
}
#endif
