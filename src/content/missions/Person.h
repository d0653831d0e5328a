#pragma once
#include "engine/core/Scene.h"

namespace content {

enum class Headwear { None, PoliceCap, Helmet, MedicCap };
enum class Pose { Standing, Riding };

// How a figure is dressed.
struct PersonLook {
  engine::Color shirt{0.3f, 0.3f, 0.35f, 1};
  engine::Color trousers{0.15f, 0.15f, 0.2f, 1};
  engine::Color skin{0.86f, 0.68f, 0.55f, 1};
  engine::Color shoes{0.08f, 0.08f, 0.08f, 1};
  Headwear headwear = Headwear::None;
  engine::Color headwearColor{0.1f, 0.1f, 0.12f, 1};
  bool chestCross = false;  // the medics' red cross
  bool badge = false;       // the police badge
};

PersonLook policemanLook();
PersonLook medicLook();
PersonLook riderLook();

// A figure about 1.8 m tall of boxes and balls, a new object `name` (under `parent` when one
// is given): its origin
// under its feet facing +z when standing; when riding, at the seat with hands forward on the
// handlebar and feet on the pegs.
engine::SceneObject& buildPerson(engine::Scene& scene, engine::SceneObject* parent, const char* name,
                                 const PersonLook& look, Pose pose = Pose::Standing);

}  // namespace content
