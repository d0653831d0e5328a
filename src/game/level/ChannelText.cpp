/*
 * Subscribes to a channel and copies each raised string into the text line while that exists.
 */
#include "game/level/ChannelText.h"

#include "engine/ui/Text.h"

namespace game {

void ChannelText::listen(engine::EventChannel<std::string>& channel, engine::Text& line) {
  text_ = &line;
  channel.subscribe(*this, [this](const std::string& raised) {
    if (auto* t = text_.get()) t->text = raised;
  });
}

}  // namespace game
