// Covers the screen outside a circle about its middle, in the vertex colour.
#pragma blend alpha
#pragma depth off
#pragma cull off
#pragma queue 3000

#include "Flat"

#ifdef FRAGMENT
uniform float _Radius;  // 0 is closed; at 1 the circle has passed the corners
uniform float _Shape;   // how hard the rim is: it fades over 1 / (4 * _Shape) of the way to a corner

void main() {
    vec2 middle = u_screenSize * 0.5;
    float away = length(gl_FragCoord.xy - middle) / length(middle);
    float rim = 0.25 / max(_Shape, 1.0);
    float cover = clamp((away - _Radius * (1.0 + rim)) / rim + 1.0, 0.0, 1.0);
    fragment = vec4(tint.rgb, tint.a * cover);
}
#endif
