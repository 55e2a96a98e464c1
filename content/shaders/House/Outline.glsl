// A model swollen in screen space, in flat colour, drawn twice over in one call: the first copy is _Widths.x
// thousandths of the screen's height wide in _FirstColor, the second _Widths.y wide in the material's colour and painted
// over it. Its tangents say which way is out. Like the model it leaves out back faces, which halves its work; where a
// swollen face turns over, as where an arm meets a body, the edge can lose a pixel.
#pragma depth test

flat VARYING vec3 v_color;

#ifdef VERTEX
uniform vec2 _Widths;
uniform vec3 _FirstColor;

void main() {
    bool isFirst = gl_InstanceID == 0;
    v_color = isFirst ? _FirstColor : u_color.rgb;
    vec4 position = u_viewProjection * (u_model * vec4(a_position, 1.0));
    vec4 outwards = u_viewProjection * (u_model * vec4(a_tangent.xyz, 0.0));
    vec2 onScreen = (outwards.xy * position.w - position.xy * outwards.w) * u_screenSize;
    float width = isFirst ? _Widths.x : _Widths.y;
    vec2 pixels = onScreen / max(length(onScreen), 1e-4) * width * 0.001 * u_screenSize.y;
    gl_Position = position + vec4(2.0 * pixels / u_screenSize * position.w, 0.0, 0.0);
}
#else
void main() {
    fragment = vec4(v_color, 1.0);
}
#endif
