// A soft plum spot, between round and square, on a square of side 1. It lies on the floor and under the outlines.
#pragma blend alpha
#pragma depth test
#pragma queue 2100

VARYING vec2 v_place;

#ifdef VERTEX
void main() {
    v_place = a_position.xy * 2.0;
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
}
#else
void main() {
    vec2 cubed = abs(v_place * v_place * v_place);
    fragment = vec4(0.24, 0.13, 0.22, 0.3 * clamp((1.0 - cubed.x - cubed.y) * 2.2, 0.0, 1.0));
}
#endif
