#pragma once
#include <string>

namespace engine::shaders {

// Instanced lit meshes: one sun, ambient, up to 8 point lights (each instance names those that
// reach it), emission, linear fog. Lit per pixel, or (`perVertex`) at the vertices, the lit
// colour blended across the triangles, which costs the pixels far less; fog is per pixel
// either way.
std::string litVertex(bool perVertex);
std::string litFragment(bool perVertex);
// Glows (Material::glow): vertex colour times the instance's, unlit, added to the picture and
// fading out with the fog.
std::string glowVertex();
std::string glowFragment();
// Unlit coloured triangles (line ribbons, particle billboards), fogged; particles fade to
// round edges through their corner coordinates.
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;
// The finished 3D picture over the whole window as one rectangle (two triangles, no vertex
// buffer), read from the scene's texture.
extern const char* const kPresentVertex;
extern const char* const kPresentFragment;

}  // namespace engine::shaders
