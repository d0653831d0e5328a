#pragma once
// Checks a tile read from disk field by field before Detour sees it: Detour trusts a tile's
// counts and indices and would read past the tile's bytes on a damaged one.
#include <recastnavigation/DetourNavMesh.h>

#include <cstddef>

namespace engine {

// The mesh parameters are ones this game's builder could have written.
bool plausibleMeshParams(const dtNavMeshParams& params, std::size_t tileCount);
// `data` (of `size` bytes, 4-byte aligned) is a complete, self-consistent Detour tile.
bool soundTile(const unsigned char* data, std::size_t size, const dtNavMeshParams& params);

}  // namespace engine
