#pragma once
#include <memory>
#include <vector>

#include "content/traffic/CivilianCar.h"
#include "content/traffic/CivilianMeshes.h"
#include "engine/render/Meshes.h"

namespace content {

// The catalogue cars' saloon body in `paint`, built to `build`, with `extras` (wings, flags) added to it.
std::shared_ptr<const engine::Mesh> saloonBody(const SaloonPaint& paint, const CivilianBuild& build,
                                               const std::vector<engine::meshes::MeshPart>& extras);

// The town's panel van body in `paint`, built to `build`, with `extras` (stripes, racks, crosses) added to it.
// The load box runs from 1 m up to the roof, from the back to 1.1 m short of the nose.
std::shared_ptr<const engine::Mesh> vanBody(engine::Color paint, const CivilianBuild& build,
                                            const std::vector<engine::meshes::MeshPart>& extras);

}  // namespace content
