/*
 * Flattens a canvas' object tree into a list of nodes with pixel rect, opacity and owning control,
 * and finds the place of single objects. Frames depend on the parent's frame, so they are worked
 * out from the canvas down: the full walk passes them along, while the lookup for one object first
 * climbs to its canvas and then comes back down the same chain. No result is kept here between
 * calls.
 */
#include "engine/ui/UiLayout.h"

#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Opacity.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

LayoutFrame rootFrame(const Canvas& canvas) {
  LayoutFrame f;
  f.rect = {Vec2{0.0f}, canvas.size()};
  return f;
}

LayoutFrame childFrame(const SceneObject& child, const LayoutFrame& parent) {
  auto* rt = child.getComponent<RectTransform>();
  // An object without a RectTransform hands its parent's frame on unchanged to its children.
  return rt ? rt->layoutIn(parent) : parent;
}

// Canvas units to pixels, worked out once per walk.
struct ScreenMapping {
  float scale;
  float height;
  // Canvas y grows upwards and pixel y downwards, so max.y gives the top edge: with scale 2 and
  // height 100, y from 10 to 20 becomes 60 to 80.
  Rect toScreen(const Rect& u) const {
    return {{u.min.x * scale, height - u.max.y * scale}, {u.max.x * scale, height - u.min.y * scale}};
  }
};

void collect(const ScreenMapping& screen, SceneObject& object, const LayoutFrame& frame, Selectable* owner,
             float alpha, std::vector<UiNode>& out) {
  UiNode node{&object, screen.toScreen(frame.inCanvas()), nullptr, nullptr, owner, alpha};
  for (auto& c : object.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (!node.graphic) node.graphic = dynamic_cast<Graphic*>(c.get());
    if (!node.control) node.control = dynamic_cast<Selectable*>(c.get());
    // a type test rather than a cast: this runs for every component of every UI object
    const Component& component = *c;
    if (typeid(component) == typeid(Opacity)) node.alpha *= static_cast<const Opacity&>(component).alpha();
  }
  // Set before the descent, so that children without a control of their own inherit this one.
  if (node.control) node.owner = node.control;
  out.push_back(node);
  for (SceneObject* child : object.transform().children())
    if (child->activeSelf() && !child->getComponent<Canvas>())
      collect(screen, *child, childFrame(*child, frame), node.owner, node.alpha, out);
}

}  // namespace

std::vector<UiNode> collectNodes(const Canvas& canvas) {
  std::vector<UiNode> nodes;
  if (canvas.isActiveAndEnabled())
    collect({canvas.scaleFactor(), canvas.screenSize().y}, canvas.object(), rootFrame(canvas), nullptr, 1, nodes);
  return nodes;
}

Canvas* canvasOf(const SceneObject& object) { return object.getComponentInParent<Canvas>(); }

std::optional<LayoutFrame> layoutFrameOf(const SceneObject& object) {
  std::vector<const SceneObject*> chain;  // from the object up to, not including, the canvas
  const SceneObject* o = &object;
  for (; o && !o->getComponent<Canvas>(); o = o->transform().parent()) chain.push_back(o);
  if (!o) return std::nullopt;
  LayoutFrame frame = rootFrame(*o->getComponent<Canvas>());
  // The chain was gathered upwards, so it is read backwards to apply the outermost frame first.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) frame = childFrame(**it, frame);
  return frame;
}

Rect screenRectOf(const SceneObject& object) {
  auto frame = layoutFrameOf(object);
  return frame ? canvasOf(object)->toScreen(frame->inCanvas()) : Rect{};
}

}  // namespace engine
