/*
 * Sets the image opaque when enabled, then fades it linearly: 0.45 s into the default 0.9 s alpha
 * is 0.5.
 */
#include "game/level/FadeFlash.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace game {

void FadeFlash::onEnable() {
  elapsed_ = 0;
  if (auto* i = image.get()) i->color.a = 1;
}

void FadeFlash::onUpdate() {
  elapsed_ += engine().time().unscaledDeltaTime();
  if (auto* i = image.get()) i->color.a = std::clamp(1.0f - elapsed_ / std::max(seconds, 0.01f), 0.0f, 1.0f);
}

}  // namespace game
