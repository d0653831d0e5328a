#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace game {

// On the open world's task pop-up: each time the pop-up is shown it counts six seconds down in
// `message` ("Auto Accepting Mission in 6 Seconds" ... 1), then hides itself and accepts the
// task. Hidden earlier (closed or accepted by hand), it stops counting.
class disableitself : public engine::Component {
 public:
  static constexpr int kSeconds = 6;

  engine::Ref<engine::SceneObject> notificationicon;
  engine::Ref<engine::Text> message;
  int counter = kSeconds;

  void onEnable() override;
  // Hides the pop-up, leaving the notification icon up unless a task is being played.
  void Disable();
  engine::Routine Timer();
};

// "Auto Accepting Mission in N Seconds".
std::string autoAcceptText(int seconds);

}  // namespace game
