/*
 * Forwards the engine's render step to the platform until detach() clears the pointer.
 */
#include "engine/platform/Presenter.h"

#include "engine/platform/WindowedPlatform.h"

namespace engine {

void Presenter::render(Engine&) {
  if (platform_) platform_->present();
}

}  // namespace engine
