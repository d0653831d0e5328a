#pragma once

namespace engine::shaders {

// Instanced lit meshes: one sun, ambient, up to 8 point lights (each instance names those that
// reach it), emission, linear fog.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Unlit coloured triangles (line ribbons, particle billboards), fogged; particles fade to
// round edges through their corner coordinates.
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;

}  // namespace engine::shaders
