// What every shader is given. It precedes each of the others, in both stages.

precision highp float;

uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform vec3 u_cameraPosition;
uniform vec2 u_screenSize;  // pixels
uniform float u_time;       // seconds of game time

// Of the material. Without a texture it samples white.
uniform sampler2D u_texture;
uniform vec2 u_textureScale;
uniform vec2 u_textureOffset;
uniform vec4 u_color;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;  // white in a mesh without colours
layout(location = 3) in vec3 a_normal;
layout(location = 4) in vec4 a_tangent;
#else
#define VARYING in
out vec4 fragment;
#endif
