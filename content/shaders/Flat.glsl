// What the shaders of the interface share. Texture coordinates are taken as they are. The material's texture scale and
// offset describe a clip region instead: whatever they map outside -1..1 is cut away, so (0, 0) clips nothing.

VARYING vec2 uv;
VARYING vec4 tint;
VARYING vec2 clip;

#ifdef VERTEX
void main() {
    uv = a_uv;
    tint = a_color;
    clip = a_position.xy * u_textureScale + u_textureOffset;
    gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
vec4 ClippedTint() {
    return max(abs(clip.x), abs(clip.y)) > 1.0 ? vec4(0.0) : tint;
}
#endif
