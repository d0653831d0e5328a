#include "engine/render/RenderQuality.h"

namespace engine {

// Low is for software GL on a couple of cores: most of the time goes into shading pixels, so
// the 3D is drawn at a quarter of the pixels and each repeated, lit at the vertices with fewer
// lights per mesh, and no small props in the haze. Medium sits between.
RenderQuality RenderQuality::of(QualityLevel level) {
  switch (level) {
    case QualityLevel::Low: return {level, 0.5f, 2, true, 1.6f, 90.0f, 320.0f, false};
    case QualityLevel::Medium: return {level, 0.8f, 4, true, 1.0f, 160.0f, 450.0f, true};
    case QualityLevel::High: break;
  }
  return {QualityLevel::High, 1.0f, 8, false, 0.0f, 0.0f, 0.0f, true};
}

}  // namespace engine
