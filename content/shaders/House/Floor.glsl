// The shared part of the floors. Their patterns are laid out in the world, so that a floor can have any size.
// They are drawn after the furniture, which spares the pixels that it covers.
#pragma queue 2050

VARYING vec2 v_ground;

#ifdef VERTEX
void main() {
    vec4 inWorld = u_model * vec4(a_position, 1.0);
    v_ground = inWorld.xz;
    gl_Position = u_viewProjection * inWorld;
}
#endif
