/*
 * Drives the escort's security meter through a chain of timed calls, each step painting the meter
 * and scheduling the next. The player's contact with the volume repaints it full, and leaving
 * starts the chain. A separate trigger, the destination, stops the listed cars and schedules
 * ProtocolComplete, which clears the pending steps. The game mode decides what the last calls do:
 * in story mode they neither refill the meter nor end the level.
 */
#include "game/missions/drivenearcar.h"

#include "engine/core/Log.h"
#include "engine/core/Operations.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/missions/MissionHost.h"
#include "game/missions/MeterColors.h"
#include "game/missions/turnoffanimatedobjects.h"
#include "game/shell/ModeId.h"
#include "game/traffic/AiCarDriver.h"

namespace game {

namespace {

constexpr float kStageSeconds = 5.0f;
constexpr float kLastStageSeconds = 10.0f;
constexpr float kCompleteDelay = 1.0f;
constexpr float kStoppedDrag = 10.0f;

bool storyMode() { return ModeSelected == ModeId::StoryMode; }

}  // namespace

// The image is enabled before it is filled, so a meter switched off elsewhere still becomes
// visible.
void drivenearcar::showMeter(float fill, engine::Color color) const {
  if (engine::Image* image = Securelevel.get()) image->setEnabled(true);
  meter().set(fill, color);
}

void drivenearcar::onEnable() { meter().showPanel(true); }
void drivenearcar::onDisable() { meter().showPanel(false); }

// Runs for as long as contact lasts, so the meter is repainted over and over, not just once on
// entry.
void drivenearcar::onTriggerStay(engine::Collider& other) {
  if (!other.object().compareTag("Player")) return;
  showMeter(1, kMeterGreen);
  cancelInvoke(&drivenearcar::ProtocolFail);
}

// Leaving changes no fill by itself. With no return, Orange comes at 5 seconds, Yellow at 10, Red
// at 15 and ProtocolFail at 25, since the last stage lasts twice as long.
void drivenearcar::onTriggerExit(engine::Collider& other) {
  if (!other.object().compareTag("Player")) return;
  if (engine::Image* image = Securelevel.get()) image->setEnabled(true);
  invoke(&drivenearcar::Orange, kStageSeconds);
}

void drivenearcar::Orange() {
  cancelInvoke(&drivenearcar::ProtocolFail);
  showMeter(0.8f, kMeterGreen);  // the first step down keeps the green
  invoke(&drivenearcar::Yellow, kStageSeconds);
}

void drivenearcar::Yellow() {
  cancelInvoke(&drivenearcar::ProtocolFail);
  showMeter(0.5f, kMeterYellow);
  invoke(&drivenearcar::Red, kStageSeconds);
}

void drivenearcar::Red() {
  cancelInvoke(&drivenearcar::ProtocolFail);
  showMeter(0.2f, kMeterRed);
  invoke(&drivenearcar::ProtocolFail, kLastStageSeconds);
}

// Outside story mode the chain ends with the meter full and green again; in story mode it stays as
// Red left it.
void drivenearcar::ProtocolFail() {
  if (!storyMode()) meter().set(1, kMeterGreen);
}

void drivenearcar::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("mayordestination")) return;
  engine().log().debug("drivenearcar: " + object().name() + " reached its destination");
  StopCarsFromMoving();
  // The intro's AI cars fall silent; a scene without the hand-over component has none to silence.
  if (turnoffanimatedobjects* handOver = turnoffanimatedobjects::instance.get()) handOver->DisableAudioScript();
  // The cars get a second under heavy drag before the level's end is asked for.
  invoke(&drivenearcar::ProtocolComplete, kCompleteDelay);
  cancelInvoke(&drivenearcar::ProtocolFail);
}

void drivenearcar::StopCarsFromMoving() {
  for (const auto& car : allaicars) {
    engine::SceneObject* o = car.get();
    if (!o) continue;
    // The driver goes off first so that it no longer steers or accelerates the car; the drag then
    // slows what speed is left.
    if (auto* driver = o->getComponent<AiCarDriver>()) driver->setEnabled(false);
    if (auto* body = o->getComponent<engine::Rigidbody>()) body->setDrag(kStoppedDrag);
  }
}

// Every step is cancelled, because one still pending would repaint the meter after the escort is
// over. This happens in story mode too, before the early return.
void drivenearcar::ProtocolComplete() {
  cancelInvoke(&drivenearcar::ProtocolFail);
  cancelInvoke(&drivenearcar::Orange);
  cancelInvoke(&drivenearcar::Red);
  cancelInvoke(&drivenearcar::Yellow);
  if (storyMode()) return;
  if (MissionHost* manager = MissionHost::modeManager()) manager->LevelEndCutscenesPlay();
  meter().set(1, kMeterGreen);
}

void drivenearcar::exposeOperations(engine::OperationTable& ops) {
  ops.add("Orange", std::function<void()>([this] { Orange(); }));
  ops.add("Yellow", std::function<void()>([this] { Yellow(); }));
  ops.add("Red", std::function<void()>([this] { Red(); }));
  ops.add("ProtocolFail", std::function<void()>([this] { ProtocolFail(); }));
  ops.add("ProtocolComplete", std::function<void()>([this] { ProtocolComplete(); }));
  ops.add("StopCarsFromMoving", std::function<void()>([this] { StopCarsFromMoving(); }));
}

}  // namespace game
