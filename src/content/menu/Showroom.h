#pragma once
#include <string>
#include <vector>

#include "content/car/PoliceCar.h"
#include "engine/core/Engine.h"
#include "game/menu/RG_RotateAround.h"

namespace content::menu {

// One car of the garage: how it is listed, rated (0..1 per bar) and painted.
struct ShowroomCar {
  std::string name;
  std::string carClass;
  int price = 0;
  float topSpeed = 0;
  float handling = 0;
  float acceleration = 0;
  float nitro = 0;
  CarLook look;
};

struct Showroom {
  engine::SceneObject* spot = nullptr;  // where the shown car stands
  game::RG_RotateAround* orbit = nullptr;
  std::vector<engine::SceneObject*> models;  // one hidden model per car, in garage order
};

// The backdrop (floor, turntable, walls with light strips, lamps), one show model per car with
// its stats, standing on the turntable with the roof lights flashing silently, and the orbit
// camera circling it.
Showroom buildShowroom(engine::Scene& scene, const std::vector<ShowroomCar>& cars);

}  // namespace content::menu
