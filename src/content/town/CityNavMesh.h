#pragma once
#include <memory>

#include "content/city/City.h"
#include "engine/nav/NavMesh.h"

namespace content {

// What the town's navigation mesh is built from: its roads, junctions and parking lots.
engine::NavMeshBuildInput cityNavMeshInput(const City& city);

// The town's navigation mesh: loaded from the cache in the data directory when the roads
// are unchanged, else built (and stored there). Without a data directory it is built every
// time. Null when the town has no roads.
std::shared_ptr<engine::NavMesh> cityNavMesh(const City& city);

}  // namespace content
