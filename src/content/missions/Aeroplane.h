#pragma once
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"

namespace content {

// The aeroplane of the crash mission and the parts its crash switches between.
struct Aeroplane {
  engine::SceneObject* root = nullptr;    // the body: kinematic until it is sent down
  engine::SceneObject* intact = nullptr;  // the whole plane, shown
  engine::SceneObject* wreck = nullptr;   // the broken plane, hidden
  engine::SceneObject* blast = nullptr;   // the explosion, hidden
};

// A twin-engined airliner about 24 m long, nose along +z, its origin under the fuselage at
// the wheels' feet: a kinematic Rigidbody with a box collider round the fuselage and a
// trigger volume "CrashSensor" a little larger, the intact model "newaeroplane", the wreck
// "Destroyedaeroplane" and the blast "blast" as its children.
Aeroplane buildAeroplane(engine::Scene& scene, const std::string& tag = "Untagged");

// The broken plane: the fuselage in three scorched pieces, a torn-off wing and scattered
// debris, on the ground, in the same frame as the intact plane.
std::shared_ptr<const engine::Mesh> aeroplaneWreckMesh();

}  // namespace content
