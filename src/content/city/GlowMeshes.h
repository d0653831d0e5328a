#pragma once
// The shapes of the town's lights after dark, drawn as glows (engine::Material::glow): their
// vertex colours say how bright each part is, from 1 at a lamp's glass to 0 at a pool's rim.
#include <memory>
#include <vector>

#include "content/city/City.h"
#include "engine/render/Mesh.h"

namespace content::citymesh {

// The street lamps' glass and the pools of light they cast on the road and the pavement.
std::shared_ptr<const engine::Mesh> lampGlow(const std::vector<const Lamp*>& lamps, float kerbHeight);
// Some of the buildings' windows, lit from inside: the same windows each time for the same town.
std::shared_ptr<const engine::Mesh> litWindows(const City& city, const std::vector<const Building*>& group);
// A car's two headlamps and the beam they throw on the road ahead, in the car's own space (its
// origin on the ground, +z forward): lamps `lampX` either side of the centre (0: one lamp, a
// bike's) at `lampY` on the front at `frontZ`. The same measures give the same mesh.
std::shared_ptr<const engine::Mesh> headlamps(float frontZ, float lampX, float lampY);

}  // namespace content::citymesh
