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
  // Starts showing what `channel` raises on `line` (from the moment the scene is built, even
  // while the line's panel is hidden).
  void listen(engine::EventChannel<std::string>& channel, engine::Text& line);

 private:
  engine::Ref<engine::Text> text_;
};

}  // namespace game
