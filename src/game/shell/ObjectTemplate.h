#pragma once
#include <functional>

#include "engine/core/SceneObject.h"

namespace game {

// Fills a freshly made object with a template's components (the engine has no asset
// templates, so a template is the code that builds one).
using ObjectTemplate = std::function<void(engine::SceneObject&)>;

}  // namespace game
