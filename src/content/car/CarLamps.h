#pragma once
#include "content/car/PoliceCar.h"
#include "game/car/CarRecords.h"

namespace game {
class LightEffects;
class PoliceLights;
}  // namespace game

namespace content {

// The roof light bar: two red and two blue lamps, each a lens with a point light, and the
// siren's source (clips from the engine's library when it has one).
void addLightBar(engine::SceneObject& car, game::PoliceLights& bar);
// Brake and reverse lights driven by the controller, and the lamp groups LightEffects finds by
// name ("FrontLights", "TailLights", "BrakeLights", "ReverseLights", "LeftIndicators",
// "RightIndicators") with their glowing materials.
void addCarLamps(engine::SceneObject& car, const CarLook& look, game::CarLights& lights, game::LightEffects& effects);

}  // namespace content
