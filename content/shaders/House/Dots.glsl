// The material's colour under a halftone of darker dots: carpet, concrete and lawn.
#include "House/Floor"

#ifdef FRAGMENT
void main() {
    vec2 cell = fract(vec2(v_ground.x + v_ground.y, v_ground.x - v_ground.y)) - 0.5;
    float ink = clamp((0.035 - dot(cell, cell)) * 70.0, 0.0, 1.0);
    fragment = vec4(u_color.rgb * (1.0 - 0.08 * ink), 1.0);
}
#endif
