/*
 * Shows the time since the first run as a share of an expected wait.
 */
#include "game/shell/SplashProgress.h"

#include <algorithm>

namespace game {

void SplashProgress::onStart() {
  startedAt_ = engine().time().time();
  duration_ = engine().device().online() ? onlineSeconds : offlineSeconds;
}

void SplashProgress::onUpdate() {
  // With 26 s expected, 13 s gives 0.5 and "Loading 50%".
  const float done = std::clamp(float((engine().time().time() - startedAt_) / std::max(duration_, 0.01f)), 0.0f, 1.0f);
  if (bar) bar->fillAmount = done;
  if (label) label->text = "Loading " + std::to_string(int(done * 100)) + "%";
}

}  // namespace game
