#pragma once
// The town's looks, made from its plain data: each function returns the geometry of one
// kind of thing so the scene builder can give it its own object, tag and collider.
#include <memory>
#include <vector>

#include "content/city/City.h"
#include "content/city/GeometryBuffer.h"
#include "engine/render/Mesh.h"

namespace content::citymesh {

// Carriageways, junctions and their markings.
GeometryBuffer roads(const City& city);
// Raised pavements with their kerbs, along the roads and round the junctions.
GeometryBuffer pavements(const City& city);
// Flat patches of one kind, with their markings (parking bays, runway lines).
GeometryBuffer surfaces(const City& city, SurfaceKind kind);
// Grass to the horizon, the field a lighter green.
GeometryBuffer ground(const City& city);
// Buildings with their windows and trims, merged into one mesh.
std::shared_ptr<const engine::Mesh> buildings(const City& city, const std::vector<const Building*>& group);
// The districts' cranes, bollards, container stacks and market stalls, merged into one mesh.
std::shared_ptr<const engine::Mesh> fixtures(const std::vector<const Fixture*>& list);
// Street lamps and trees, merged into one mesh.
std::shared_ptr<const engine::Mesh> props(const std::vector<const Lamp*>& lamps, const std::vector<const Tree*>& trees);

}  // namespace content::citymesh
