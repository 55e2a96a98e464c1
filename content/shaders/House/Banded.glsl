// Vertex colours under one fixed sun, in three flat bands that shade towards plum, as if printed in three passes.
// A vertex's alpha says how much the light matters to it: at 0 it glows.

VARYING vec3 v_color;
VARYING float v_light;

#ifdef VERTEX
const vec3 TO_SUN = vec3(-0.42, 0.84, -0.34);

void main() {
    v_color = a_color.rgb * u_color.rgb;
    v_light = mix(1.0, dot(normalize(mat3(u_model) * a_normal), TO_SUN), a_color.a);
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
}
#else
const vec3 HALF_SHADE = vec3(0.94, 0.92, 0.91);
const vec3 SHADE = vec3(0.85, 0.79, 0.82);

void main() {
    vec3 light = v_light > 0.56 ? vec3(1.0) : v_light > -0.12 ? HALF_SHADE : SHADE;
    fragment = vec4(v_color * light, 1.0);
}
#endif
