/*
 * Holds the play-scene behaviour that the level and open-world managers share. Most methods are
 * small switches over scene references, which are tested before use so that a scene may leave them
 * unset. Stored settings choose the control side and sound, while the car, chase camera and
 * countdown are reached through their own objects. The update step turns the pause key and a lost
 * window focus into the derived manager's pause and resume. Rewarded offers take two steps: a
 * button asks for a video, and a payer registered under the same reward code pays later, once per
 * result.
 */
#include "game/level/PlaySceneManager.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Operations.h"
#include "engine/input/Input.h"
#include "game/car/DrivingActions.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardPayments.h"
#include "game/car/PoliceLights.h"
#include "game/car/VehicleCamera.h"
#include "game/car/VehicleControl.h"
#include "game/level/timer.h"
#include "game/missions/checkforranks.h"
#include "game/shell/StoredKeys.h"

namespace game {

namespace {

constexpr float kMuteThreshold = 0.2f;
constexpr float kFadeSeconds = 3.0f;
// Drag put on the body while a mission holds the car still; freeCar sets it back to 0.
constexpr float kHeldDrag = 20.0f;
constexpr int kTwoTimesReward = 2000;
constexpr int kExtraCoinsReward = 200;

void enableListenerOf(const engine::Ref<engine::SceneObject>& camera, bool enabled) {
  if (!camera) return;
  for (auto* listener : camera->getComponentsInChildren<engine::AudioListener>(true)) listener->setEnabled(enabled);
}

}  // namespace

// The switch has no default, so a compiler can warn when a new phase is left out. The final return
// covers a value outside the enum.
const char* playPhaseName(PlayPhase phase) {
  switch (phase) {
    case PlayPhase::FreeDriving: return "free";
    case PlayPhase::Briefing: return "briefing";
    case PlayPhase::Intro: return "intro";
    case PlayPhase::Driving: return "driving";
    case PlayPhase::End: return "end";
    case PlayPhase::Complete: return "complete";
    case PlayPhase::Failed: return "failed";
  }
  return "free";
}

// The level manager is asked first and the open world's only when that cast fails. dynamic_cast
// gives null for a null pointer as well as for another type, so the result is null when neither
// fits.
PlaySceneManager* PlaySceneManager::current() {
  if (auto* level = dynamic_cast<PlaySceneManager*>(LevelHooks::levelManager())) return level;
  return dynamic_cast<PlaySceneManager*>(LevelHooks::openWorldManager());
}

// The -1 stands for both no timer and one not yet started; recordRun relies on any negative value
// meaning that nothing was timed.
float PlaySceneManager::timerSeconds() const {
  const timer* countdown = timer::instance.get();
  return countdown && countdown->started() ? countdown->remaining() : -1.0f;
}

AdsManager* PlaySceneManager::ads() const { return AdsManager::GetInstance(); }

void PlaySceneManager::logEvent(const std::string& name) const {
  if (auto* a = ads()) a->LogEvent(name);
}

// The car's script is found through the chase camera, so it is null until that camera exists and
// has a car assigned.
VehicleControl* PlaySceneManager::carScript() const {
  VehicleCamera* camera = VehicleCamera::instance.get();
  return camera ? camera->carScript.get() : nullptr;
}

// --- control side ---

void PlaySceneManager::checkcontrolside() {
  const bool right = keys::ControlSide.get(store()) != 0;
  show(rightcontrols, right);
  show(leftcontrols, !right);
  if (right)
    switchcontrolright();
  else
    switchcontrolleft();
}

// Both button sets are written, the other side off and this side on, so the result doesn't depend
// on which side was showing before.
void PlaySceneManager::switchcontrolleft() {
  show({Accelerationbtnright, brakebtnright, leftbtnright, rightbtnright}, false);
  show({Accelerationbtnleft, brakebtnleft, rightbtnleft, leftbtnleft}, true);
}

void PlaySceneManager::switchcontrolright() {
  show({Accelerationbtnleft, brakebtnleft, rightbtnleft, leftbtnleft}, false);
  show({Accelerationbtnright, brakebtnright, leftbtnright, rightbtnright}, true);
}

// --- small controls ---

void PlaySceneManager::btnclicksound1() {
  if (auto* click = clicksound1.get()) click->play();
}

void PlaySceneManager::policelightson() { switchPoliceLights(true); }
void PlaySceneManager::policelightsoff() { switchPoliceLights(false); }

// Inside this class `PoliceLights` names the list of scene lights, which is why the component type
// is written with its namespace. The scene lights are switched even when there is no car, or the
// car has no light component.
void PlaySceneManager::switchPoliceLights(bool on) {
  if (engine::SceneObject* car = selectedPoliceCar.get())
    if (auto* lights = car->getComponent<game::PoliceLights>()) {
      lights->setEnabled(on);
      if (auto* siren = lights->policeAudioSource.get()) siren->object().setActive(on);
    }
  show(PoliceLights, on);
}

void PlaySceneManager::waittoturnofffade() { show(Fadeinout, false); }

void PlaySceneManager::fadeThrough() {
  show(Fadeinout, true);
  // The fade object is shown at once and only this delayed call hides it again.
  invoke(&PlaySceneManager::waittoturnofffade, kFadeSeconds);
}

void PlaySceneManager::backToTheDrive() {
  // The flags are set along with the playback, so that a later resumeCurrentMusic picks the
  // mission track and not the free-driving one.
  setCurrentTrack(true);
  if (auto* without = musicwithoutlevel.get()) without->pause();
  if (auto* within = musicwithinlevel.get()) within->play();
  show(hudnavigationsystem, true);
  show({CutsceneCamera, cutsceneframe}, false);
  show(MainCamera, true);
  fadeThrough();
}
void PlaySceneManager::showFadeinout() { show(Fadeinout, true); }

// --- rewarded offers on the result panels ---

void PlaySceneManager::callTWOxReward() {
  // This only asks for the video. The coins come from the payer that registerRewards sets up for
  // the same code.
  if (auto* a = ads()) a->AskRewardedVideo(RewardCode::DoubleCoins, "Ad_On_2xReward");
}

void PlaySceneManager::Call200RewardCoins() {
  if (auto* a = ads()) a->AskRewardedVideo(RewardCode::TwoHundredCoins, "Ad_On_200RewardCoins");
}

void PlaySceneManager::registerRewards() {
  // Tested when a reward is paid, not when the payer is registered, so the mode selected at that
  // moment decides. The cast makes both sides of the comparison pointers to LevelHooks.
  auto inMode = [this] { return LevelHooks::modeManager() == static_cast<LevelHooks*>(this); };
  RewardPayments::registerPayer(RewardCode::DoubleCoins, *this, [this, inMode] {
    if (inMode()) TWOxReward();
  });
  RewardPayments::registerPayer(RewardCode::TwoHundredCoins, *this, [this, inMode] {
    if (inMode()) Give200RewardCoins();
  });
  // The car reset has no mode test: it acts on whichever chase camera is live when the reward
  // arrives.
  RewardPayments::registerPayer(RewardCode::ResetCar, *this, [] {
    if (VehicleCamera* camera = VehicleCamera::instance.get()) camera->_RestCar();
  });
}

void PlaySceneManager::TWOxReward() { payOnce(twoTimesPaid_, kTwoTimesReward); }
void PlaySceneManager::Give200RewardCoins() { payOnce(extraCoinsPaid_, kExtraCoinsReward); }

// `paid` refers to the offer's own flag, so the two offers are counted apart. A second call adds
// nothing until newResultOffers clears the flags for the next result.
void PlaySceneManager::payOnce(bool& paid, std::int32_t coins) {
  if (paid) return;
  paid = true;
  addCoins(store(), coins);
}

void PlaySceneManager::newResultOffers() { twoTimesPaid_ = extraCoinsPaid_ = false; }

void PlaySceneManager::home() {
  // Time scale and audio pause belong to the engine, not the scene, so they are put back before
  // the menu loads. Otherwise leaving from the pause panel could carry a standstill into the menu.
  engine().time().setTimeScale(1);
  if (auto* a = ads()) a->HideRectBannerAd();
  setAudioPaused(false);
  keys::BackToMain.set(store(), 1);
  engine().scenes().loadScene(scenes::kMenu);
}

// --- the car ---

void PlaySceneManager::holdCar() {
  // Drag alone would let the car coast to a stop, so its velocity is cleared too. The inputs are
  // zeroed even when there is no body, so that a pedal held at this moment stops driving the car.
  if (auto* body = rb.get()) {
    body->setDrag(kHeldDrag);
    body->setVelocity(engine::Vec3(0.0f));
  }
  zeroCarInputs();
}

// Drag goes to 0, not to the value it had before holdCar, so a car that needs another drag must
// have it set again afterwards.
void PlaySceneManager::freeCar() { setCarDrag(0); }

void PlaySceneManager::setCarDrag(float drag) {
  if (auto* body = rb.get()) body->setDrag(drag);
}

void PlaySceneManager::zeroCarInputs() {
  if (VehicleCamera* camera = VehicleCamera::instance.get()) {
    camera->CarAccelForward(0);
    camera->CarSteer(0);
    camera->CarAccelBack(0);
  }
}

void PlaySceneManager::placeCarAt(const ObjectRef& spawn) {
  engine::SceneObject* car = selectedPoliceCar.get();
  // Without a car or a spawn point nothing happens, and the car stays where it is.
  if (!car || !spawn) return;
  // The pose is written while the car is inactive. The car ends up active even if it was inactive
  // before the call.
  car->setActive(false);
  car->transform().setPositionAndRotation(spawn->transform().position(), spawn->transform().rotation());
  car->setActive(true);
}

void PlaySceneManager::selectCar(int index) {
  // A bad index or an empty slot keeps the previous selection, along with its body.
  if (index < 0 || index >= static_cast<int>(AllPoliceCars.size()) || !AllPoliceCars[index]) return;
  selectedPoliceCar = AllPoliceCars[index];
  selectedPoliceCar->setActive(true);
  // The body is taken again with every selection, because holdCar and setCarDrag act on `rb` and
  // would otherwise still work on the previous car. The previous car is not deactivated here.
  rb = selectedPoliceCar->getComponent<engine::Rigidbody>();
}

// --- memory tier ---

void PlaySceneManager::applyMemoryTier() {
  // The tiers overlap: 1400 MB gives a far clip of 200, no minimap and no traffic; 2000 MB gives
  // 300 and no traffic; 2300 MB leaves the clip alone but still has no traffic; from 2500 MB on
  // the traffic is shown.
  const int memory = engine().device().systemMemoryMB();
  auto clip = [&](float distance) {
    for (const ObjectRef& camera : {MainCamera, CutsceneCamera})
      if (camera)
        for (auto* lens : camera->getComponentsInChildren<engine::Camera>(true)) lens->farClip = distance;
  };
  if (memory < 1500) {
    clip(200);
    show({minimap, minimapcamera}, false);
  } else if (memory < 2200) {
    clip(300);
  }
  show(trafficsystem, memory >= 2500);
}

// --- music and listeners ---

void PlaySceneManager::setCurrentTrack(bool inMission) {
  withinlevel = inMission;
  withoutlevel = !inMission;
}

// The track flags are left as they are, so resumeCurrentMusic can tell afterwards which of the two
// to play.
void PlaySceneManager::pauseBothMusic() {
  for (auto* music : {musicwithinlevel.get(), musicwithoutlevel.get()})
    if (music) music->pause();
}

// Plays the flagged track and pauses the other, so the two don't sound together. If neither flag
// is set, both sources are left as they are.
void PlaySceneManager::resumeCurrentMusic() {
  engine::AudioSource* within = musicwithinlevel.get();
  engine::AudioSource* without = musicwithoutlevel.get();
  if (withinlevel) {
    if (within) within->play();
    if (without) without->pause();
  } else if (withoutlevel) {
    if (without) without->play();
    if (within) within->pause();
  }
}

void PlaySceneManager::setMusicVolume(float volume) {
  for (auto* music : {musicwithinlevel.get(), musicwithoutlevel.get()})
    if (music) music->setVolume(volume);
}

bool PlaySceneManager::musicAtOrBelowMute() const { return keys::MusicValue.get(store()) <= kMuteThreshold; }
bool PlaySceneManager::musicBelowMute() const { return keys::MusicValue.get(store()) < kMuteThreshold; }

void PlaySceneManager::setCameraListeners(bool mainCamera, bool cutsceneCamera) {
  setMainListener(mainCamera);
  setCutsceneListener(cutsceneCamera);
}

void PlaySceneManager::setMainListener(bool enabled) { enableListenerOf(MainCamera, enabled); }
void PlaySceneManager::setCutsceneListener(bool enabled) { enableListenerOf(CutsceneCamera, enabled); }

void PlaySceneManager::showMuteIndicator(bool muted) {
  show(sirenoff, !muted);
  show(sirenon, muted);
}

void PlaySceneManager::setSirenVolume(float decibels) {
  if (audioMixer) audioMixer->setFloat("SirenVolume", decibels);
}

void PlaySceneManager::setListenerVolume(float volume) {
  if (auto* audio = engine().module<engine::AudioModule>()) audio->setListenerVolume(volume);
}

void PlaySceneManager::setAudioPaused(bool paused) {
  if (auto* audio = engine().module<engine::AudioModule>()) audio->setPaused(paused);
}

// --- scene objects ---

engine::SceneObject* PlaySceneManager::at(const std::vector<ObjectRef>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[index].get();
}

void PlaySceneManager::restoreStoredSound() {
  const float sound = keys::SoundValue.get(store());
  // Set without notifying, so that restoring the value doesn't run the slider's change handlers as
  // if the player had moved it.
  if (auto* slider = soundslider.get()) slider->setValueWithoutNotify(sound);
  setListenerVolume(sound);
}

void PlaySceneManager::enableAudioSourcesOn(const std::vector<ObjectRef>& objects, bool enabled) {
  for (const auto& o : objects)
    if (o)
      if (auto* source = o->getComponent<engine::AudioSource>()) source->setEnabled(enabled);
}

void PlaySceneManager::enableMusicSources(bool enabled) {
  for (auto* music : {musicwithinlevel.get(), musicwithoutlevel.get()})
    if (music) music->setEnabled(enabled);
}

void PlaySceneManager::showRank() {
  if (checkforranks* ranks = checkforranks::instance.get()) ranks->checkedforranks();
}

void PlaySceneManager::rememberBeforePause() {
  // Must run before the pause hides the driving canvas or stops the countdown; afterwards it would
  // record the paused state, and resume would bring back nothing. The values follow the order of
  // the struct's fields.
  beforePause_ = {CarControllerCanvas && CarControllerCanvas->activeSelf(), timerRunning()};
}

void PlaySceneManager::onUpdate() {
  // A scene being left takes no more input: the next scene starts as the load was asked.
  if (engine().scenes().loadPending()) return;
  const auto* input = engine().module<engine::Input>();
  const bool pauseKey = input && input->getButtonDown(inputs::Pause);
  // The key is used up here even when the phase can't be paused. Returning also keeps the focus
  // test below from pausing again in the frame that has just resumed.
  if (pauseKey) {
    if (paused_)
      LevelResume();
    else if (pausable())
      LevelPause();
    return;
  }
  // A lost focus pauses only the Driving phase and doesn't ask `pausable`. The `paused_` test
  // keeps LevelPause from being called again on each frame the window stays unfocused.
  if (!engine().device().focused() && !paused_ && phase_ == PlayPhase::Driving) LevelPause();
}

void PlaySceneManager::resetFillbar() {
  if (engine::Image* bar = fillbar.get()) {
    bar->color = {0, 1, 0, 1};
    bar->fillAmount = 1;
  }
}

// --- the countdown ---

void PlaySceneManager::startTimer() {
  if (timer* countdown = timer::instance.get()) countdown->startcounternow();
}

void PlaySceneManager::stopTimer() { setTimerRunning(false); }

// Flips only the running flag and doesn't start a countdown; startTimer does that. Without a timer
// the call does nothing, and timerRunning then reads false.
void PlaySceneManager::setTimerRunning(bool running) {
  if (timer* countdown = timer::instance.get()) countdown->timerIsRunning = running;
}

bool PlaySceneManager::timerRunning() const {
  const timer* countdown = timer::instance.get();
  return countdown && countdown->timerIsRunning;
}

// Callers find an operation by its string, so renaming a method must leave the string alone. The
// lambdas capture `this`, so the entries may be called only while this manager lives.
void PlaySceneManager::exposeOperations(engine::OperationTable& ops) {
  ops.add("checkcontrolside", std::function<void()>([this] { checkcontrolside(); }));
  ops.add("switchcontrolleft", std::function<void()>([this] { switchcontrolleft(); }));
  ops.add("switchcontrolright", std::function<void()>([this] { switchcontrolright(); }));
  ops.add("btnclicksound1", std::function<void()>([this] { btnclicksound1(); }));
  ops.add("policelightson", std::function<void()>([this] { policelightson(); }));
  ops.add("policelightsoff", std::function<void()>([this] { policelightsoff(); }));
  ops.add("waittoturnofffade", std::function<void()>([this] { waittoturnofffade(); }));
  ops.add("callTWOxReward", std::function<void()>([this] { callTWOxReward(); }));
  ops.add("Call200RewardCoins", std::function<void()>([this] { Call200RewardCoins(); }));
  ops.add("TWOxReward", std::function<void()>([this] { TWOxReward(); }));
  ops.add("Give200RewardCoins", std::function<void()>([this] { Give200RewardCoins(); }));
  ops.add("home", std::function<void()>([this] { home(); }));
  ops.add("showFadeinout", std::function<void()>([this] { showFadeinout(); }));
}

}  // namespace game
