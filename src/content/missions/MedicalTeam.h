#pragma once
#include "engine/core/Scene.h"

namespace content {

// The crash site's medical team: two medics in green with a stretcher between them, a
// casualty under a blanket on it, and a first-aid bag. Origin on the ground at the middle of
// the stretcher, which runs along x.
engine::SceneObject& buildMedicalTeam(engine::Scene& scene, engine::SceneObject* parent = nullptr);

}  // namespace content
