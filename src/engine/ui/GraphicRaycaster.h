#pragma once
#include "engine/core/Component.h"

namespace engine {

// On a canvas object: while enabled, the canvas takes pointer input and its raycast-target
// graphics block canvases below; while disabled (or absent) the canvas neither receives nor
// blocks.
class GraphicRaycaster : public Component {};

}  // namespace engine
