#pragma once
#include <memory>

#include "engine/core/Engine.h"

namespace engine {
struct Material;
}

namespace game {

// The ordinary car lights: front, tail, brake and reverse lamps and blinking indicators, each a
// scene object found by name and shown or hidden, with the lamps' glowing materials. A test
// panel of seven buttons switches them.
class LightEffects : public engine::Component {
 public:
  // Panel latches: right indicator, left indicator and hazard lights chosen.
  bool on = false;
  bool on2 = false;
  bool on3 = false;
  bool BrakeL = false;
  bool ReverseL = false;
  bool FrontL = false;
  bool TailL = false;
  bool IndicatorL = false;
  bool IndicatorR = false;
  bool INDICATORS = false;
  engine::Ref<engine::SceneObject> FL, BL, TL, RL, IL, IR;
  std::shared_ptr<engine::Material> FLM, TLM, RLM, ILM, IRM;
  float timer = 0, timer2 = 0;    // left indicator: lit and dark phases
  float btimer = 0, btimer2 = 0;  // right indicator
  bool showTestPanel = true;

  // The panel's buttons.
  void pressFrontLights();
  void pressTailLights();
  void pressBrakeLights();
  void pressLeftIndicators();
  void pressRightIndicators();
  void pressReverseLights();
  void pressIndicators();

  void exposeOperations(engine::OperationTable& ops) override;
  void onStart() override;
  void onUpdate() override;

 private:
  void buildTestPanel();
  void blink(bool lit, engine::SceneObject* lamp, engine::Material* glow, float& onTimer, float& offTimer);

  engine::Ref<engine::SceneObject> brakeButton_;  // shown only while the tail lights are on
};

}  // namespace game
