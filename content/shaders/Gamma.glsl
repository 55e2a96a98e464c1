// Raises the picture drawn so far to the power _Gamma.
#pragma depth off
#pragma cull off

#ifdef VERTEX
void main() {
    gl_Position = vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform float _Gamma;

void main() {
    fragment = vec4(pow(texelFetch(u_texture, ivec2(gl_FragCoord.xy), 0).rgb, vec3(_Gamma)), 1.0);
}
#endif
