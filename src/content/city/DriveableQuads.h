#pragma once
#include <functional>

#include "content/city/City.h"

namespace content {

// Visits the driveable surface (roads, then junctions) as quads of four corners in order.
void forEachDriveableQuad(const City& city,
                          const std::function<void(engine::Vec3, engine::Vec3, engine::Vec3, engine::Vec3)>& quad);

}  // namespace content
