#pragma once
// The shapes of the town's lights after dark, drawn as glows (engine::Material::glow): their
// vertex colours say how bright each part is, from 1 at a lamp's glass to 0 at a pool's rim.
#include <memory>
#include <vector>

#include "content/city/City.h"
#include "engine/render/Mesh.h"

namespace content::citymesh {

// What lights up in one square of the town after dark, as one mesh: the street lamps' glass and
// the pools of light they cast on the road and the pavement, some of the buildings' windows
// (the same ones each time for the same town), and a string of lanterns along the front of each
// market stall with the pool they throw before it. Each is tinted its own warm colour.
std::shared_ptr<const engine::Mesh> nightGlow(const City& city, const std::vector<const Lamp*>& lamps,
                                              const std::vector<const Building*>& buildings,
                                              const std::vector<const Fixture*>& fixtures);
// A car's two headlamps and the beam they throw on the road ahead, in the car's own space (its
// origin on the ground, +z forward): lamps `lampX` either side of the centre (0: one lamp, a
// bike's) at `lampY` on the front at `frontZ`. The same measures give the same mesh.
std::shared_ptr<const engine::Mesh> headlamps(float frontZ, float lampX, float lampY);

}  // namespace content::citymesh
