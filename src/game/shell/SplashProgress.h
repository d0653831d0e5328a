#pragma once
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The splash screen's progress bar: fills over the time the splash waits before the menu
// (longer when the network is up, while the ads manager asks for consent and starts the ads).
class SplashProgress : public engine::Component {
 public:
  engine::Ref<engine::Image> bar;
  engine::Ref<engine::Text> label;
  float offlineSeconds = 3;
  float onlineSeconds = 10;

  void onStart() override;
  void onUpdate() override;

 private:
  double startedAt_ = 0;
  float duration_ = 3;
};

}  // namespace game
