#pragma once
#include "engine/core/Math.h"

namespace engine {

// Surface colours, shared by std::shared_ptr<Material> between renderers: switching the
// emission of a shared material lights every renderer that uses it (brake lights, headlights).
struct Material {
  Color color;  // base colour; alpha below 1 draws blended
  Color emissionColor{0.0f, 0.0f, 0.0f, 1.0f};
  bool emission = false;
  // A glow adds light over what lies behind it instead of covering it: its colour (times the
  // mesh's vertex colours, so a pool of lamp light fades out to its black rim) is added to the
  // picture, unlit and faded out in the haze. A glow of no colour adds nothing and is not drawn.
  bool glow = false;

  // What the surface gives off this frame.
  Color emitted() const { return emission ? emissionColor : Color{0.0f, 0.0f, 0.0f, 1.0f}; }
};

}  // namespace engine
