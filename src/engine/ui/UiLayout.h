#pragma once
#include <optional>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;
class Selectable;

// One active object of a canvas with its rect on screen and what it carries. An object draws
// one graphic, its first live one.
struct UiNode {
  SceneObject* object;
  Rect screen;
  Graphic* graphic;   // the object's live graphic, if any
  Selectable* control;  // the object's live control, if any
  Selectable* owner;  // the nearest live control at or above it within the canvas
  float alpha;  // the product of the Opacity components at and above it within the canvas
};

// The canvas' object and its active descendants in hierarchy (draw) order; nested canvases and
// their subtrees are left out. Empty when the canvas is not live.
std::vector<UiNode> collectNodes(const Canvas& canvas);

// The nearest canvas at or above the object, or null.
Canvas* canvasOf(const SceneObject& object);
// The object's frame within its canvas; nullopt under no canvas.
std::optional<LayoutFrame> layoutFrameOf(const SceneObject& object);
// The object's rect in pixels; empty under no canvas.
Rect screenRectOf(const SceneObject& object);

}  // namespace engine
