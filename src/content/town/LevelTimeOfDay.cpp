/*
 * Passes its time to the engine's town lighting, if there is one.
 */
#include "content/town/LevelTimeOfDay.h"

#include "content/city/TownLighting.h"

namespace content {

void LevelTimeOfDay::onEnable() {
  if (TownLighting* lighting = TownLighting::of(engine())) lighting->setTimeOfDay(time);
}

}  // namespace content
