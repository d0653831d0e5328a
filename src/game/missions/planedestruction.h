#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
class Rigidbody;
}

namespace game {

// The aeroplane of the crash-site missions: from its first run it flies off on its own and
// the site smokes; meeting the crash zone (tagged "crashed") it blows up into its wreck and
// stops. 15 seconds after the first run the medical team and the ambulance arrive, and the
// smoke goes out 20 seconds after that.
class planedestruction : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;
  engine::Ref<engine::Rigidbody> rb;  // the plane's own body, taken at creation
  ObjectRef smoke_effects;
  ObjectRef mediacalteam1;
  std::vector<ObjectRef> ambulances;  // the first one comes; an empty list brings none
  ObjectRef Destroyedaeroplane, newaeroplane, blast;

  void EnableMedicalTeam();
  void DisableSmoke();
  void StartFade();
  void EndFade();

  void onCreate() override;
  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;
  void exposeOperations(engine::OperationTable& ops) override;
};

}  // namespace game
