#pragma once
#include "content/car/PoliceCar.h"
#include "content/city/CarCatalogue.h"

namespace content {

// The car at `index` (a stored "SelectedCar"); the first car when there is none there, and
// a default patrol car when the catalogue is empty.
CatalogueCar catalogueCarAt(const CarCatalogue& catalogue, int index);

// A catalogue car as a model: its paint, and the proportions of its kind of body.
CarLook catalogueLook(const CatalogueCar& car);
// Its tuning as the car controller takes it, on the street and dirt surfaces of the patrol car.
game::CarSetting catalogueSetting(engine::Engine& engine, const CatalogueCar& car);
// Its mass and wheels; every catalogue car drives all four wheels.
CarChassis catalogueChassis(const CatalogueCar& car);

// The catalogue car ready to drive: the police car of its look, setting and chassis, with the
// parts of its kind of body and its light bar (see addBodyKit). Origin on the ground between
// the wheels; the caller places it and hands it control.
engine::SceneObject& buildCatalogueCar(engine::Scene& scene, const CatalogueCar& car);

}  // namespace content
