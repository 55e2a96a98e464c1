// Flat pictures: the texture times the vertex colour.
#pragma blend alpha
#pragma depth off
#pragma cull off
#pragma queue 3000

#include "Flat"

#ifdef FRAGMENT
void main() {
    // The bias keeps the full-size picture until it is shown at half its size.
    fragment = texture(u_texture, uv, -0.5) * ClippedTint();
}
#endif
