#pragma once
#include <cstddef>

namespace engine {

enum class QualityLevel { Low = 0, Medium = 1, High = 2 };

// How much the renderer spends on a frame. A backend follows it from the next frame on; the
// UI is drawn over the 3D views at the screen's own resolution whatever is chosen.
struct RenderQuality {
  QualityLevel level = QualityLevel::High;
  // The screen's 3D views are drawn at this share of its width and height, then scaled up.
  float resolutionScale = 1.0f;
  // Point lights that may light one mesh, those the view ranks first.
  std::size_t lightsPerObject = 8;
  // Meshes lit at their vertices and blended across each triangle rather than at every pixel:
  // a lamp's pool of light on the road turns coarse, the sun's light stays as it is.
  bool lightPerVertex = false;
  // Meshes whose bounding sphere is smaller than `smallPropRadius` are left out beyond
  // `smallPropDistance` metres from the camera (fog hides them there anyway); 0 keeps them all.
  float smallPropRadius = 0.0f;
  float smallPropDistance = 0.0f;
  // How far a view draws, at most, with its fog closing in to end there; 0 keeps each
  // camera's far clip.
  float drawDistance = 0.0f;
  // Reduced views are scaled up blending neighbouring pixels; off, each pixel is repeated (at
  // half the size, every one twice each way): sharper edges, a blockier picture, and a
  // cheaper copy over the whole screen on software GL.
  bool smoothUpscale = true;

  // The settings each level stands for.
  static RenderQuality of(QualityLevel level);
};

}  // namespace engine
