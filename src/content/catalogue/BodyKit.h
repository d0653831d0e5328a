#pragma once
#include "content/car/PoliceCar.h"
#include "content/city/CarCatalogue.h"

namespace content {

// Length, width, wheel base and track of each kind of body (metres).
CarLook bodyProportions(CarBody body);

// What makes each kind of body its own on top of the common police car body: the hatch's
// rear window, the SUV's long roof, rails and spare wheel, the muscle car's scoop and stripes,
// the interceptor's wing, the van's high roof. Adds the child "BodyKit" to `model` (the car's
// root, origin on the ground between the wheels), then mounts and shapes the roof light bar
// ("LightBar", when the model has one) on the body's roof in the catalogue's style.
void addBodyKit(engine::SceneObject& model, const CatalogueCar& car);

}  // namespace content
