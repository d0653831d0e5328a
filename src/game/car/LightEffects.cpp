/*
 * Switches the car's lamps, each a scene object paired in most cases with a glowing material.
 * onStart finds the lamps by name and turns them off, to match the flags' starting values. The
 * press methods, reached from the test panel or the operation table, flip flags and switch the
 * steady lamps at once. The indicators are different: their presses just set flags and timers, and
 * onUpdate does the blinking from these.
 */
#include "game/car/LightEffects.h"

#include <functional>

#include "engine/core/Operations.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The scene may lack any of the lamps, so an empty reference is skipped.
void setShown(const engine::Ref<engine::SceneObject>& lamp, bool shown) {
  if (lamp) lamp->setActive(shown);
}

void setGlow(engine::Material* material, bool glowing) {
  if (material) material->emission = glowing;
}

// A lamp with its glowing material, both on or both off.
void setLamp(const engine::Ref<engine::SceneObject>& lamp, const std::shared_ptr<engine::Material>& glow, bool on) {
  setShown(lamp, on);
  setGlow(glow.get(), on);
}

}  // namespace

void LightEffects::onStart() {
  auto& scenes = engine().scenes();
  FL = scenes.find("FrontLights");
  BL = scenes.find("BrakeLights");
  TL = scenes.find("TailLights");
  RL = scenes.find("ReverseLights");
  IL = scenes.find("LeftIndicators");
  IR = scenes.find("RightIndicators");
  for (auto* lamp : {&FL, &BL, &TL, &RL, &IL, &IR}) setShown(*lamp, false);
  for (auto* glow : {&FLM, &TLM, &RLM, &ILM, &IRM}) setGlow(glow->get(), false);
  if (showTestPanel) buildTestPanel();
}

void LightEffects::onUpdate() {
  blink(IndicatorL, IL.get(), ILM.get(), timer, timer2);
  blink(IndicatorR, IR.get(), IRM.get(), btimer, btimer2);
  // The reference stays empty when the test panel was not built.
  if (brakeButton_) brakeButton_->setActive(TailL);
}

// Lit for 0.5 s, dark for 0.5 s, over and over while the indicator is on.
void LightEffects::blink(bool lit, engine::SceneObject* lamp, engine::Material* glow, float& onTimer,
                         float& offTimer) {
  // Runs every frame for each side, which is why the press methods need not touch the indicator
  // lamps. With dt 0.2, a fresh onTimer goes 0.5, 0.3, 0.1, -0.1: two lit frames, and the third
  // turns dark. offTimer then goes 0.3, 0.1, -0.1, and the last of these rearms onTimer for the
  // next lit phase.
  auto show = [&](bool shown) {
    if (lamp) lamp->setActive(shown);
    setGlow(glow, shown);
  };
  if (!lit) {
    show(false);
    return;
  }
  const float dt = engine().time().deltaTime();
  if (onTimer >= 0) {
    onTimer -= dt;
    show(true);
    // Refilled on every lit frame, so the dark phase starts from a full 0.5 s whatever was left
    // before.
    offTimer = 0.5f;
  }
  if (onTimer > 0) return;
  show(false);
  offTimer -= dt;
  if (offTimer <= 0) onTimer = 0.5f;
}

void LightEffects::pressFrontLights() {
  FrontL = !FrontL;
  setLamp(FL, FLM, FrontL);
}

void LightEffects::pressTailLights() {
  TailL = !TailL;
  setLamp(TL, TLM, TailL);
}

// The brake lamp has no glowing material of its own, so just the object is switched.
void LightEffects::pressBrakeLights() {
  BrakeL = !BrakeL;
  setShown(BL, BrakeL);
}

// on2 remembers that the left side was chosen, so a second press turns it off. Choosing a side
// clears the other two latches, so through these handlers at most one of on, on2 and on3 is true.
// The timer is set to 0.5 to begin with a lit phase.
void LightEffects::pressLeftIndicators() {
  IndicatorR = false;
  timer = 0.5f;
  if (!on2) {
    IndicatorL = true;
    on3 = false;
    on = false;
    on2 = true;
  } else {
    IndicatorL = false;
    on2 = false;
  }
}

void LightEffects::pressRightIndicators() {
  IndicatorL = false;
  IndicatorR = false;
  btimer = 0.5f;
  if (!on) {
    on3 = false;
    on = true;
    on2 = false;
    IndicatorR = true;
  } else {
    IndicatorR = false;
    on = false;
  }
}

void LightEffects::pressReverseLights() {
  ReverseL = !ReverseL;
  setLamp(RL, RLM, ReverseL);
}

void LightEffects::pressIndicators() {
  IndicatorL = false;
  IndicatorR = false;
  timer = 0.5f;
  // Both sides get the same lit time, so the hazard lights blink in step.
  btimer = 0.5f;
  // Pressing while a single side blinks finds on3 false, so it goes over to hazard; pressing again
  // stops both sides.
  const bool hazard = !on3;
  if (hazard) {
    on = false;
    on2 = false;
  }
  on3 = hazard;
  IndicatorL = hazard;
  IndicatorR = hazard;
  INDICATORS = hazard;
}

void LightEffects::buildTestPanel() {
  engine::SceneObject& panel = object().createChild("LightTestPanel");
  panel.addComponent<engine::Canvas>().sortOrder = 20;
  panel.addComponent<engine::GraphicRaycaster>();
  // Laid out for 1920 x 1080, 150 x 50 buttons along the top at a height of 50.
  struct Entry {
    const char* label;
    float left;
    void (LightEffects::*press)();
  };
  // Seven buttons of 150 leave 870 of the 1920 width, which makes eight equal gaps of 108.75. Each
  // left edge is therefore 258.75 beyond the one before.
  static constexpr Entry kButtons[] = {
      {"Front Lights", 108.75f, &LightEffects::pressFrontLights},
      {"Tail Lights", 367.5f, &LightEffects::pressTailLights},
      {"Brake Lights", 626.25f, &LightEffects::pressBrakeLights},
      {"Left Indicators", 885.0f, &LightEffects::pressLeftIndicators},
      {"Right Indicators", 1143.75f, &LightEffects::pressRightIndicators},
      {"Reverse Lights", 1402.5f, &LightEffects::pressReverseLights},
      {"INDICATORS", 1661.25f, &LightEffects::pressIndicators},
  };
  for (const Entry& e : kButtons) {
    engine::SceneObject& b = panel.createChild(e.label);
    auto& rect = b.addComponent<engine::RectTransform>();
    // Anchor and pivot are both the top left corner, so the y of -50 places the button's top edge
    // 50 below the top.
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.pivot = {0, 1};
    rect.anchoredPosition = {e.left, -50};
    rect.sizeDelta = {150, 50};
    b.addComponent<engine::Image>().color = {0, 0, 0, 0};
    b.addComponent<engine::Button>().onClick.add(*this, [this, press = e.press] { (this->*press)(); });
    auto& text = b.createChild("Label").addComponent<engine::Text>();
    text.text = e.label;
    text.fontSize = 22;
    text.outlineWidth = 1.5f;
    if (e.press == &LightEffects::pressBrakeLights) {
      brakeButton_ = b;
      b.setActive(TailL);
    }
  }
}

void LightEffects::exposeOperations(engine::OperationTable& ops) {
  ops.add("pressFrontLights", std::function<void()>([this] { pressFrontLights(); }));
  ops.add("pressTailLights", std::function<void()>([this] { pressTailLights(); }));
  ops.add("pressBrakeLights", std::function<void()>([this] { pressBrakeLights(); }));
  ops.add("pressLeftIndicators", std::function<void()>([this] { pressLeftIndicators(); }));
  ops.add("pressRightIndicators", std::function<void()>([this] { pressRightIndicators(); }));
  ops.add("pressReverseLights", std::function<void()>([this] { pressReverseLights(); }));
  ops.add("pressIndicators", std::function<void()>([this] { pressIndicators(); }));
}

}  // namespace game
