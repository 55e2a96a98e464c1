// A model swollen by _Width thousandths of the screen's height, in one colour. Its tangents say which way is out.
#pragma depth test
#pragma cull off

#ifdef VERTEX
uniform float _Width;

void main() {
    vec4 position = u_viewProjection * (u_model * vec4(a_position, 1.0));
    vec4 outwards = u_viewProjection * (u_model * vec4(a_tangent.xyz, 0.0));
    vec2 onScreen = (outwards.xy * position.w - position.xy * outwards.w) * u_screenSize;
    vec2 pixels = onScreen / max(length(onScreen), 1e-4) * _Width * 0.001 * u_screenSize.y;
    gl_Position = position + vec4(2.0 * pixels / u_screenSize * position.w, 0.0, 0.0);
}
#else
void main() {
    fragment = vec4(u_color.rgb, 1.0);
}
#endif
