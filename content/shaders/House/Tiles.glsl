// A chequer of the material's colour and a paler tint of it.
#include "House/Floor"

#ifdef FRAGMENT
const vec3 PAPER = vec3(0.93, 0.89, 0.79);

void main() {
    vec2 tile = floor(v_ground);
    fragment = vec4(fract((tile.x + tile.y) * 0.5) < 0.25 ? u_color.rgb : mix(u_color.rgb, PAPER, 0.4), 1.0);
}
#endif
