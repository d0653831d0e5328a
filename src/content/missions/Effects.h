#pragma once
#include "engine/core/Scene.h"

namespace content {

// A column of grey smoke rising from where it stands (a burning wreck), looping.
engine::SceneObject& buildSmoke(engine::Scene& scene, engine::SceneObject* parent = nullptr);
// Flames licking up from where it stands (a burning wreck), looping.
engine::SceneObject& buildFire(engine::Scene& scene, engine::SceneObject* parent = nullptr);
// An explosion: a fireball of orange and yellow flame and a puff of dark smoke thrown up and
// out, played once each time the object is shown.
engine::SceneObject& buildBlast(engine::Scene& scene, engine::SceneObject* parent = nullptr);
// A spray of sparks where metal meets something hard, added to `o` itself: thrown out in
// every direction and falling, played once each time the object is shown.
void addSparks(engine::SceneObject& o);
// Shards of glass thrown out along +z and falling, played once each time it is shown.
engine::SceneObject& buildGlassShards(engine::Scene& scene, engine::SceneObject* parent = nullptr);

}  // namespace content
