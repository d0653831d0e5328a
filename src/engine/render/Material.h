#pragma once
#include "engine/core/Math.h"

namespace engine {

// Surface colours, shared by std::shared_ptr<Material> between renderers: switching the
// emission of a shared material lights every renderer that uses it (brake lights, headlights).
struct Material {
  Color color;  // base colour; alpha below 1 draws blended
  Color emissionColor{0.0f, 0.0f, 0.0f, 1.0f};
  bool emission = false;

  // What the surface gives off this frame.
  Color emitted() const { return emission ? emissionColor : Color{0.0f, 0.0f, 0.0f, 1.0f}; }
};

}  // namespace engine
