// Covers the screen outside a circle about its middle, in the vertex colour, printed as the pamphlet's inks are: a
// halftone of a lighter shade whose dots grow towards the corners, and a thin teal ring laid a little off the rim
// while the circle moves. Closed, the screen is the halftone alone, never a flat slab.
#pragma blend alpha
#pragma depth off
#pragma cull off
#pragma queue 3000

#include "Flat"

#ifdef FRAGMENT
uniform float _Radius;  // 0 is closed; at 1 the circle has passed the corners
uniform float _Shape;   // how hard the rim is: it fades over 1 / (4 * _Shape) of the way to a corner

const vec3 DOT_INK = vec3(0.184, 0.251, 0.306);   // a shade lighter than the night ink
const vec3 RING_INK = vec3(0.184, 0.498, 0.478);  // teal
const float CELLS_DOWN_THE_SCREEN = 48.0;
const float RING_WIDTH = 0.014;   // of the way to a corner
const float RING_OFFSET = 0.022;  // outside the rim, as if printed off register

void main() {
    vec2 middle = u_screenSize * 0.5;
    vec2 fromMiddle = gl_FragCoord.xy - middle;
    float away = length(fromMiddle) / length(middle);
    float rim = 0.25 / max(_Shape, 1.0);
    float edge = _Radius * (1.0 + rim);
    float cover = clamp((away - edge) / rim + 1.0, 0.0, 1.0);

    // A grid turned by 45 degrees, as screen printers turn theirs.
    float cell = max(u_screenSize.y / CELLS_DOWN_THE_SCREEN, 6.0);
    vec2 grid = mat2(0.7071, -0.7071, 0.7071, 0.7071) * fromMiddle / cell;
    float dotRadius = mix(0.16, 0.36, clamp(away, 0.0, 1.0));
    float inDot = 1.0 - smoothstep(dotRadius - 0.08, dotRadius + 0.08, length(fract(grid) - 0.5));
    vec3 ink = mix(tint.rgb, DOT_INK, inDot);

    float moving = step(0.001, _Radius) * step(_Radius, 0.999);
    float ring = moving * (1.0 - smoothstep(0.0, RING_WIDTH, abs(away - edge - RING_OFFSET)));
    fragment = vec4(mix(ink, RING_INK, ring), tint.a * cover);
}
#endif
