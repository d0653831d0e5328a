/*
 * Supplies the GLSL 3.30 text of the renderer's shaders. Lit and glow stages are pieced together
 * on request from a version line, defines, a shared lighting and fog block and a stage body whose
 * preprocessor branches pick the variant; the unlit and present stages are complete constants.
 * Both stages of a program must come from the same variant, since the defines decide which values
 * pass between them.
 */
#include "engine/platform/GlShaders.h"

namespace engine::shaders {

namespace {

// Sun, ambient and the point lights that reach the instance (a count in bits 0-3, then
// 3-bit indices), and linear fog: the same in either stage.
const char* const kLighting = R"(
uniform vec3 uCamera;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec4 uPointPosition[8];  // xyz, range
uniform vec3 uPointColor[8];     // colour * intensity
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;          // start, end
vec3 lightAt(vec3 world, vec3 n, uint lights) {
  vec3 light = uAmbient + uSunColor * max(dot(n, -uSunDirection), 0.0);
  // Only the lights that reach this object: most loop over none or one.
  uint count = lights & 15u;
  for (uint k = 0u; k < count; ++k) {
    int i = int((lights >> (4u + 3u * k)) & 7u);
    vec3 d = uPointPosition[i].xyz - world;
    float dist = length(d);
    float fall = clamp(1.0 - (dist * dist) / (uPointPosition[i].w * uPointPosition[i].w), 0.0, 1.0);
    light += uPointColor[i] * (fall * fall) * max(dot(n, d / max(dist, 1e-4)), 0.0);
  }
  return light;
}
// How much of a surface shows through the haze: 1 near, 0 at the far clip.
float clearness(vec3 world) {
  if (uFog == 0) return 1.0;
  return clamp((uFogRange.y - distance(world, uCamera)) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
}
vec3 fogged(vec3 color, vec3 world) {
  return mix(uFogColor, color, clearness(world));
}
)";

// The matrix iWorld fills locations 3 to 6, one per column, so iColor starts at 7. With a scale of
// 2 along x, column 0 has squared length 4, and a normal's x becomes x / 4 * 2 = x / 2, as the
// inverse transpose gives. The 1e-12 floor avoids dividing by zero when a scale is 0.
const char* const kLitVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 iWorld;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;
layout(location = 9) in uint iLights;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColor;  // lit already when lit at the vertices, unlit for glows
#if !defined(LIGHT_PER_VERTEX) && !defined(GLOW)
out vec3 vEmission;
flat out uint vLights;
out vec3 vNormal;
#endif
void main() {
  vec4 world = iWorld * vec4(aPosition, 1.0);
  // For rotation * scale, the inverse transpose equals the matrix over the squared scale.
  mat3 m = mat3(iWorld);
  vec3 scale2 = max(vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])), vec3(1e-12));
  vec3 normal = m * (aNormal / scale2);
  vWorld = world.xyz;
  vec4 color = aColor * iColor;
#if defined(GLOW)
  vColor = color;
#elif defined(LIGHT_PER_VERTEX)
  // One colour to blend across the triangle instead of colour, light and glow apart.
  vColor = vec4(color.rgb * lightAt(world.xyz, normalize(normal), iLights) + iEmission.rgb, color.a);
#else
  vColor = color;
  vEmission = iEmission.rgb;
  vNormal = normal;
  vLights = iLights;
#endif
  gl_Position = uViewProjection * world;
}
)";

// Blending between vertices shortens the normal, so it is made unit length again per pixel.
// Emission is added after the light and so shows in the dark too; fog comes last and leaves alpha
// alone.
const char* const kLitFragmentBody = R"(
in vec3 vWorld;
in vec4 vColor;
#ifndef LIGHT_PER_VERTEX
in vec3 vEmission;
flat in uint vLights;
in vec3 vNormal;
#endif
out vec4 fragColor;
void main() {
#ifdef LIGHT_PER_VERTEX
  vec3 color = vColor.rgb;
#else
  vec3 color = vColor.rgb * lightAt(vWorld, normalize(vNormal), vLights) + vEmission;
#endif
  fragColor = vec4(fogged(color, vWorld), vColor.a);
}
)";

// Glows are added to the picture (blending one to one): vertex colour times the material's,
// unlit, fading to nothing in the haze rather than to the haze's colour.
const char* const kGlowFragmentBody = R"(
in vec3 vWorld;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vec4(vColor.rgb * (vColor.a * clearness(vWorld)), 1.0);
}
)";

// The version line has to come first, and the defines ahead of the body that tests them. In the
// shared block a light list of 466 = 2 + (5 << 4) + (3 << 7) reads as count 2, then lights 5 and
// 3.
std::string source(const char* defines, const char* body) {
  return std::string("#version 330 core\n") + defines + kLighting + body;
}

const char* lightingDefines(bool perVertex) { return perVertex ? "#define LIGHT_PER_VERTEX\n" : ""; }

}  // namespace

std::string litVertex(bool perVertex) { return source(lightingDefines(perVertex), kLitVertexBody); }
std::string litFragment(bool perVertex) { return source(lightingDefines(perVertex), kLitFragmentBody); }
// Reuses the lit vertex body, so glows take the same attribute locations as lit meshes.
std::string glowVertex() { return source("#define GLOW\n", kLitVertexBody); }
std::string glowFragment() { return source("#define GLOW\n", kGlowFragmentBody); }

const char* const kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aCorner;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColor;
out vec2 vCorner;
void main() {
  vWorld = aPosition;
  vColor = aColor;
  vCorner = aCorner;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Alpha is whole up to a corner length of 0.5, half at 0.75 and gone from 1.0; vertices that all
// carry corner (0, 0) keep theirs. The fog repeats the formula of clearness() and must stay in
// step with it: with a range of 10 to 50, a point 40 away keeps (50 - 40) / 40 = 0.25 of its own
// colour.
const char* const kUnlitFragment = R"(#version 330 core
in vec3 vWorld;
in vec4 vColor;
in vec2 vCorner;
uniform vec3 uCamera;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
  float alpha = vColor.a * (1.0 - smoothstep(0.5, 1.0, length(vCorner)));
  vec3 color = vColor.rgb;
  if (uFog != 0) {
    float f = clamp((uFogRange.y - distance(vWorld, uCamera)) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
    color = mix(uFogColor, color, f);
  }
  fragColor = vec4(color, alpha);
}
)";

// Needs a draw of six vertices starting at index 0, as gl_VertexID picks the corner. Corner (1, 0)
// lands at (1, -1), the bottom right, so the texture's first row ends up at the bottom.
const char* const kPresentVertex = R"(#version 330 core
out vec2 vUv;
const vec2 kCorners[6] = vec2[6](vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 0), vec2(1, 1), vec2(0, 1));
void main() {
  vUv = kCorners[gl_VertexID];
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The texture's own filter setting decides whether pixels are repeated or blended.
const char* const kPresentFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() {
  fragColor = texture(uScene, vUv);
}
)";

}  // namespace engine::shaders
