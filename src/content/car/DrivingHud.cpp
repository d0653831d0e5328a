#include "content/car/DrivingHud.h"

#include <cmath>
#include <functional>
#include <string>

#include "content/UiKit.h"
#include "engine/ui/Opacity.h"
#include "game/car/CarDrivingInput.h"
#include "game/car/VehicleCamera.h"
#include "game/hud/TouchControlsFade.h"

namespace content {

using engine::Vec2;

namespace {

using CameraCall = std::function<void(game::VehicleCamera&)>;

// The instance is looked up when the event fires, not when the button is built. The canvas can
// therefore be made before the camera, and an event that finds no camera is dropped.
void toCamera(engine::UiEvent<>& event, engine::Object& owner, CameraCall call) {
  event.add(owner, [call = std::move(call)] {
    if (game::VehicleCamera* camera = game::VehicleCamera::instance.get()) call(*camera);
  });
}

// A control held down: `down` on press, `up` on release.
engine::Button& holdButton(engine::SceneObject& canvas, const char* name, const ui::Place& place, const char* label,
                           engine::Icon icon, CameraCall down, CameraCall up) {
  ui::ButtonStyle style;
  style.background = {0.1f, 0.1f, 0.12f, 0.55f};
  style.icon = icon;
  style.fontSize = 30;
  auto& b = ui::button(canvas, name, place, label, style);
  toCamera(b.onPress, b, std::move(down));
  toCamera(b.onRelease, b, std::move(up));
  return b;
}

engine::Button& tapButton(engine::SceneObject& canvas, const char* name, const ui::Place& place, engine::Icon icon,
                          CameraCall call) {
  ui::ButtonStyle style;
  style.background = {0.1f, 0.1f, 0.12f, 0.55f};
  style.icon = icon;
  // Half of the 120 units these buttons measure, which makes them round.
  style.cornerRadius = 60;
  auto& b = ui::button(canvas, name, place, "", style);
  toCamera(b.onClick, b, std::move(call));
  return b;
}

// A pedal's name along its foot end, so the two pedals are told apart at a glance.
void pedalCaption(engine::Button& pedal, const char* caption) {
  ui::text(pedal.object(), "Caption", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 44}}, caption, 30).bold = true;
}

// The pedals and the steering buttons in a group of their own: pedals on the right and
// steering on the left, or the other way round when `mirrored`.
DrivingControlSet controlSet(engine::SceneObject& canvas, const char* name, bool mirrored) {
  using Cam = game::VehicleCamera;
  auto& group = ui::node(canvas, name, ui::fill());
  const Vec2 pedalSide{mirrored ? 0.0f : 1.0f, 0}, steerSide{mirrored ? 1.0f : 0.0f, 0};
  const float pedalSign = mirrored ? -1.0f : 1.0f;
  DrivingControlSet set;
  set.group = group;
  auto& accelerate = holdButton(group, "AccelPedal", ui::at(pedalSide, {-150 * pedalSign, 200}, {170, 300}), "",
                                engine::Icon::Pedal, [](Cam& c) { c.CarAccelForward(1); },
                                [](Cam& c) { c.CarAccelForward(0); });
  pedalCaption(accelerate, "GAS");
  set.accelerate = accelerate.object();
  auto& brake = holdButton(group, "BrakePedal", ui::at(pedalSide, {-360 * pedalSign, 160}, {170, 220}), "",
                           engine::Icon::Pedal, [](Cam& c) { c.CarAccelBack(-1); }, [](Cam& c) { c.CarAccelBack(0); });
  pedalCaption(brake, "BRAKE");
  set.brake = brake.object();
  const float leftX = mirrored ? -410.0f : 160.0f, rightX = mirrored ? -160.0f : 410.0f;
  auto& steerLeft = holdButton(group, "SteerLeft", ui::at(steerSide, {leftX, 170}, {210, 210}),
                               "", engine::Icon::Arrow, [](Cam& c) { c.CarSteer(-1); }, [](Cam& c) { c.CarSteer(0); });
  static_cast<engine::Image*>(steerLeft.targetGraphic())->iconAngle = 180;
  set.steerLeft = steerLeft.object();
  set.steerRight = holdButton(group, "SteerRight", ui::at(steerSide, {rightX, 170}, {210, 210}), "", engine::Icon::Arrow,
                              [](Cam& c) { c.CarSteer(1); }, [](Cam& c) { c.CarSteer(0); })
                       .object();
  return set;
}

// The rev dial's face: a mark and a figure (thousands of rpm) at every 1000 rpm, along the
// needle's sweep, the marks from `redFrom` on in red.
void dialFace(engine::SceneObject& dial, float radius, float redFrom) {
  for (int thousands = 0; thousands <= 5; ++thousands) {
    const float rpm = thousands * 1000.0f;
    const float a = glm::radians(game::VehicleCamera::needleIconAngle(rpm));
    const Vec2 along{std::cos(a), std::sin(a)};
    const engine::Color color = rpm >= redFrom ? engine::Color{1, 0.25f, 0.2f, 1} : engine::Color{0.9f, 0.9f, 0.9f, 1};
    ui::image(dial, "Mark" + std::to_string(thousands), ui::at({0.5f, 0.5f}, along * (radius - 14), {14, 14}), color, 7)
        .raycastTarget = false;
    ui::text(dial, "Figure" + std::to_string(thousands), ui::at({0.5f, 0.5f}, along * (radius - 42), {44, 36}),
             std::to_string(thousands), 28, color);
  }
  ui::text(dial, "Unit", ui::at({0.5f, 0.5f}, {38, -62}, {110, 28}), "x1000 rpm", 18, {0.7f, 0.7f, 0.7f, 1});
}

}  // namespace

DrivingHud buildDrivingHud(engine::Scene& scene) {
  auto& canvas = ui::canvas(scene, "CarControllerCanvas", 5);
  using Cam = game::VehicleCamera;
  const Vec2 right{1, 0}, left{0, 0}, topRight{1, 1};

  DrivingHud hud;
  hud.canvas = canvas;
  hud.rightHanded = controlSet(canvas, "RightHanded", false);
  hud.leftHanded = controlSet(canvas, "LeftHanded", true);
  hud.leftHanded.group->setActive(false);
  holdButton(canvas, "HandBrake", ui::at(right, {-360, 380}, {170, 110}), "HAND", engine::Icon::None,
             [](Cam& c) { c.CarHandBrake(true); }, [](Cam& c) { c.CarHandBrake(false); });
  holdButton(canvas, "Boost", ui::at(right, {-150, 450}, {170, 110}), "BOOST", engine::Icon::None,
             [](Cam& c) { c.CarShift(true); }, [](Cam& c) { c.CarShift(false); });

  tapButton(canvas, "CameraButton", ui::at(topRight, {-100, -200}, {120, 120}), engine::Icon::Video,
            [](Cam& c) { c.CameraSwitch(); });
  tapButton(canvas, "ResetButton", ui::at(topRight, {-250, -200}, {120, 120}), engine::Icon::Restart,
            [](Cam& c) { c.RestCar(); });
  tapButton(canvas, "SirenButton", ui::at(topRight, {-400, -200}, {120, 120}), engine::Icon::Siren,
            [](Cam& c) { c.PoliceLightSwitch(); });

  // Tachometer above the controls in the bottom-left corner (steering or pedals, by the player's
  // side): the needle sweeps from the bottom (0 rpm) clockwise round to the right over the marked
  // face; gear and speed beside it, the boost reserve below them.
  auto& dial = ui::image(canvas, "Tachometer", ui::at(left, {200, 530}, {250, 250}), {0.05f, 0.05f, 0.07f, 0.7f}, 125);
  dialFace(dial.object(), 125, 5000);
  auto& needle = ui::image(dial.object(), "Needle", ui::fill(12), {0, 0, 0, 0});
  needle.icon = engine::Icon::Needle;
  needle.iconColor = {1, 0.2f, 0.1f, 1};
  needle.iconSize = 0.8f;
  needle.raycastTarget = false;
  hud.carUI.tachometerNeedle = needle;
  hud.carUI.GearText = ui::text(canvas, "Gear", ui::at(left, {385, 590}, {90, 80}), "N", 64);
  hud.carUI.GearText->bold = true;
  hud.carUI.speedText = ui::text(canvas, "Speed", ui::at(left, {425, 490}, {180, 70}), "0", 60);
  hud.carUI.speedText->bold = true;
  auto& barBack = ui::image(canvas, "BoostBarBack", ui::at(left, {470, 425}, {220, 22}), {0.1f, 0.1f, 0.1f, 0.7f}, 11);
  ui::Place fillPlace = ui::fill(3);
  fillPlace.pivot = {0, 0.5f};  // the reserve shrinks toward the left end
  auto& bar = ui::image(barBack.object(), "BoostBar", fillPlace, {0.2f, 0.75f, 1.0f, 1}, 8);
  bar.raycastTarget = false;
  hud.carUI.barShiftGUI = bar;

  hud.speedReadout = ui::text(canvas, "SpeedReadout", ui::at({0, 1}, {170, -40}, {300, 40}), "0", 24,
                              {0.85f, 0.85f, 0.85f, 1}, engine::TextAlign::Left);
  // The controller writes its raw speed here; players read the whole number by the dial.
  hud.speedReadout->object().setActive(false);
  for (const DrivingControlSet* set : {&hud.rightHanded, &hud.leftHanded})
    hud.controls.insert(hud.controls.end(), {set->accelerate, set->brake, set->steerLeft, set->steerRight});
  for (engine::SceneObject* o : canvas.transform().children())
    if (o != hud.rightHanded.group.get() && o != hud.leftHanded.group.get()) hud.controls.emplace_back(*o);

  auto& fade = canvas.addComponent<game::TouchControlsFade>();
  for (const auto& control : hud.controls)
    if (control->getComponent<engine::Button>()) fade.controls.emplace_back(control->addComponent<engine::Opacity>());
  return hud;
}

void attachDrivingHud(game::VehicleCamera& chase, const DrivingHud& hud) {
  chase.CarUI = hud.carUI;
  if (auto* keys = chase.object().getComponent<game::CarDrivingInput>()) keys->touchControls = hud.canvas;
}

}  // namespace content
