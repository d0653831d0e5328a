#pragma once
#include "content/car/PoliceCar.h"
#include "content/city/CarCatalogue.h"

namespace content::menu {

// A catalogue car as a model: its paint, and the proportions of its kind of body.
CarLook carLookOf(const CatalogueCar& car);

}  // namespace content::menu
