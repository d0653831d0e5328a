#include "game/level/ChannelText.h"

#include "engine/ui/Text.h"

namespace game {

void ChannelText::onCreate() {
  if (!channel) return;
  channel->subscribe(*this, [this](const std::string& line) {
    if (auto* t = text.get()) t->text = line;
  });
}

}  // namespace game
