// Staggered boards in shades of the material's colour.
#include "House/Floor"

#ifdef FRAGMENT
void main() {
    float row = floor(v_ground.y * 2.0);
    float board = floor(v_ground.x * 0.35 + row * 0.37);
    float shade = fract(board * 0.43 + row * 0.39);
    fragment = vec4(u_color.rgb * (vec3(1.0) - shade * vec3(0.09, 0.12, 0.14)), 1.0);
}
#endif
