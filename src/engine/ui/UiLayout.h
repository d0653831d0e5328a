#pragma once
#include <optional>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class SceneObject;

// One active object of a canvas with its rect on screen.
struct UiNode {
  SceneObject* object;
  Rect screen;
};

// The canvas' object and its active descendants in hierarchy (draw) order, each with its rect;
// nested canvases and their subtrees are left out. Empty when the canvas is not live.
std::vector<UiNode> collectNodes(const Canvas& canvas);

// The nearest canvas at or above the object, or null.
Canvas* canvasOf(const SceneObject& object);
// The object's frame within its canvas; nullopt under no canvas.
std::optional<LayoutFrame> layoutFrameOf(const SceneObject& object);
// The object's rect in pixels; empty under no canvas.
Rect screenRectOf(const SceneObject& object);

}  // namespace engine
