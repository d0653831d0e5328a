#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EventChannel.h"

namespace engine {
class Text;
}

namespace game {

// A HUD line that shows the last text raised on its channel (the task and instruction lines).
class ChannelText : public engine::Component {
 public:
  engine::EventChannel<std::string>* channel = nullptr;
  engine::Ref<engine::Text> text;

  void onCreate() override;
};

}  // namespace game
