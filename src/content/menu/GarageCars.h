#pragma once
#include <vector>

#include "content/menu/Showroom.h"

namespace content::menu {

// The garage's cars in catalogue order (the car index of every scene).
std::vector<ShowroomCar> loadGarageCars();

}  // namespace content::menu
