// Vertex colours in no light, as see-through as the material's colour says. For the marks on the floor.
#pragma blend alpha
#pragma depth test
#pragma queue 2150

VARYING vec3 v_color;

#ifdef VERTEX
void main() {
    v_color = a_color.rgb;
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
}
#else
void main() {
    fragment = vec4(v_color, 1.0) * clamp(u_color, 0.0, 1.0);
}
#endif
