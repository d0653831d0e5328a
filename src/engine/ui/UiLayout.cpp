#include "engine/ui/UiLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

LayoutFrame rootFrame(const Canvas& canvas) {
  LayoutFrame f;
  f.rect = {Vec2{0.0f}, canvas.size()};
  return f;
}

LayoutFrame childFrame(const SceneObject& child, const LayoutFrame& parent) {
  auto* rt = child.getComponent<RectTransform>();
  return rt ? rt->layoutIn(parent) : parent;
}

void collect(const Canvas& canvas, SceneObject& object, const LayoutFrame& frame, std::vector<UiNode>& out) {
  out.push_back({&object, canvas.toScreen(frame.inCanvas())});
  for (SceneObject* child : object.transform().children())
    if (child->activeSelf() && !child->getComponent<Canvas>())
      collect(canvas, *child, childFrame(*child, frame), out);
}

}  // namespace

std::vector<UiNode> collectNodes(const Canvas& canvas) {
  std::vector<UiNode> nodes;
  if (canvas.isActiveAndEnabled()) collect(canvas, canvas.object(), rootFrame(canvas), nodes);
  return nodes;
}

Canvas* canvasOf(const SceneObject& object) { return object.getComponentInParent<Canvas>(); }

std::optional<LayoutFrame> layoutFrameOf(const SceneObject& object) {
  std::vector<const SceneObject*> chain;  // from the object up to, not including, the canvas
  const SceneObject* o = &object;
  for (; o && !o->getComponent<Canvas>(); o = o->transform().parent()) chain.push_back(o);
  if (!o) return std::nullopt;
  LayoutFrame frame = rootFrame(*o->getComponent<Canvas>());
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) frame = childFrame(**it, frame);
  return frame;
}

Rect screenRectOf(const SceneObject& object) {
  auto frame = layoutFrameOf(object);
  return frame ? canvasOf(object)->toScreen(frame->inCanvas()) : Rect{};
}

}  // namespace engine
