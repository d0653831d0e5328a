#pragma once
#include <vector>

#include "content/city/CarCatalogue.h"
#include "engine/core/Engine.h"
#include "game/menu/RG_RotateAround.h"

namespace content::menu {

struct Showroom {
  engine::SceneObject* spot = nullptr;  // where the shown car stands
  game::RG_RotateAround* orbit = nullptr;
  std::vector<engine::SceneObject*> models;  // one hidden model per car, in garage order
};

// The backdrop (floor, turntable, walls with light strips, lamps), one show model per car with
// its stats, standing on the turntable with the roof lights flashing silently, and the orbit
// camera circling it.
Showroom buildShowroom(engine::Scene& scene, const CarCatalogue& cars);

}  // namespace content::menu
