// A television's picture on a square of side 1. The x of the texture offset picks it: 0 is dark glass, 1 a test card,
// 2 a warning sign and 3 a pulsing bull's eye.

VARYING vec2 v_place;

#ifdef VERTEX
void main() {
    v_place = a_position.xy * 2.0;
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
}
#else
const vec3 NIGHT = vec3(0.14, 0.19, 0.23);
const vec3 PAPER = vec3(0.95, 0.91, 0.82);

bool IsInked(int picture, vec2 p) {
    if (picture == 0) return abs(p.x + p.y - 0.6) < 0.15;
    if (picture == 1) return (fract(p.x * 2.0) < 0.5) != (length(p) < 0.6);
    if (picture == 3) return fract(length(p) * 2.5 - u_time * 1.5) < 0.5;
    bool isSign = p.y > -0.65 && abs(p.x) * 2.0 < 0.85 - p.y;
    bool isMark = abs(p.x) < 0.09 && abs(p.y + 0.1) < 0.42 && abs(p.y + 0.28) > 0.06;
    return isSign && !isMark;
}

void main() {
    int picture = int(u_textureOffset.x);
    fragment = vec4(IsInked(picture, v_place) ? u_color.rgb : picture == 0 ? NIGHT : PAPER, 1.0);
}
#endif
