/*
 * Takes the game from the splash to the menu scene. Start resets the menu flag and time scale,
 * then picks a route by reachability: a routine that waits around an ad, or a plain delayed call.
 * Both routes end in LoadScene, which is also exposed as an operation beside CallLoadScene.
 */
#include "game/shell/Splashmanager.h"

#include "engine/core/Operations.h"
#include "game/shell/AdsFront.h"
#include "game/shell/ModeId.h"
#include "game/shell/StoredKeys.h"

namespace game {

void Splashmanager::onStart() {
  keys::BackToMain.set(engine().settings(), 0);
  engine().time().setTimeScale(1);
  if (engine().device().reachability() != engine::Reachability::NotReachable)
    startRoutine("CheckAppOpenHCPM", CheckAppOpenHCPM());
  else
    invoke(&Splashmanager::LoadScene, 3.0f);
}

engine::Routine Splashmanager::CheckAppOpenHCPM() {
  co_await engine::wait(25.0f);
  // Looked up after the wait, so a front claimed during those 25 seconds still counts.
  if (AdsFront* ads = AdsFront::current()) ads->ShowInterstitialAd();
  co_await engine::wait(1.0f);
  LoadScene();
  engine().log().debug("splash: moving to the menu");
}

void Splashmanager::LoadScene() { engine().scenes().loadSceneAsync(scenes::kMenu); }

void Splashmanager::CallLoadScene() {
  if (_isLoaded) return;
  // Set before the ad and the load, so a repeated call does neither again.
  _isLoaded = true;
  if (AdsFront* ads = AdsFront::current()) ads->ShowInterstitialAd();
  LoadScene();
  cancelInvoke(&Splashmanager::CallLoadScene);
}

void Splashmanager::exposeOperations(engine::OperationTable& ops) {
  ops.add("CallLoadScene", std::function<void()>([this] { CallLoadScene(); }));
  ops.add("LoadScene", std::function<void()>([this] { LoadScene(); }));
}

}  // namespace game
