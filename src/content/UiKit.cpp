/*
 * Creates the UI objects the scene builders are made of. A Place describes the layout, node()
 * copies it into a RectTransform, and image() and text() add their graphic to such a node.
 * button() stacks these: a background image, an optional icon and label inside it, and the Button
 * component on the background's object.
 */
#include "content/UiKit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace content::ui {

namespace {
constexpr float kLabelInset = 8;  // reference units between a button's edge and its label
}  // namespace

// Both anchors are the same point, so `size` is absolute and `position` places the centre. With
// anchor {1, 1}, position {-100, -200} and size {120, 120}, the object spans 40 to 160 units from
// the right edge.
Place at(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
  return {anchor, anchor, {0.5f, 0.5f}, position, size};
}

// With anchors at opposite corners the size is added to the parent's, so the inset counts twice:
// an inset of 8 in a 360 x 110 button gives 344 x 94.
Place fill(float inset) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}}; }

engine::SceneObject& canvas(engine::Scene& scene, std::string name, int sortOrder, bool receivesInput) {
  auto& o = scene.createObject(std::move(name));
  auto& c = o.addComponent<engine::Canvas>();
  c.sortOrder = sortOrder;
  c.screenMatch = engine::Canvas::ScreenMatch::Expand;  // laid out for 16:9, roomier elsewhere
  if (receivesInput) o.addComponent<engine::GraphicRaycaster>();
  return o;
}

engine::SceneObject& node(engine::SceneObject& parent, std::string name, const Place& place) {
  auto& o = parent.createChild(std::move(name));
  auto& rt = o.addComponent<engine::RectTransform>();
  rt.anchorMin = place.anchorMin;
  rt.anchorMax = place.anchorMax;
  rt.pivot = place.pivot;
  rt.anchoredPosition = place.position;
  rt.sizeDelta = place.size;
  return o;
}

engine::Image& image(engine::SceneObject& parent, std::string name, const Place& place, engine::Color color,
                     float cornerRadius) {
  auto& img = node(parent, std::move(name), place).addComponent<engine::Image>();
  img.color = color;
  img.cornerRadius = cornerRadius;
  return img;
}

engine::Text& text(engine::SceneObject& parent, std::string name, const Place& place, std::string value,
                   float fontSize, engine::Color color, engine::TextAlign align) {
  auto& t = node(parent, std::move(name), place).addComponent<engine::Text>();
  t.text = std::move(value);
  t.fontSize = fontSize;
  t.color = color;
  t.align = align;
  return t;
}

engine::Button& button(engine::SceneObject& parent, std::string name, const Place& place, std::string label,
                       const ButtonStyle& style) {
  auto& background = image(parent, std::move(name), place, style.background, style.cornerRadius);
  // The background draws the icon itself here and no "Label" child is made, so callers that look
  // one up by name must expect null.
  if (label.empty()) {
    background.icon = style.icon;
    background.iconColor = style.textColor;
  } else if (style.icon == engine::Icon::None) {
    text(background.object(), "Label", fill(kLabelInset), std::move(label), style.fontSize, style.textColor).bold = true;
  } else {
    // Icon and words side by side: the icon in a square at the left end, the label in the rest.
    const float side = place.size.y;
    // The height comes from place.size.y, so this layout needs a button of absolute height. In one
    // 300 x 100 the icon spans 8 to 108 from the left and the label 108 to 292.
    auto& mark = image(background.object(), "Icon", {{0, 0}, {0, 1}, {0, 0.5f}, {kLabelInset, 0}, {side, 0}},
                       {0, 0, 0, 0});
    mark.icon = style.icon;
    mark.iconColor = style.textColor;
    mark.raycastTarget = false;
    text(background.object(), "Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {side / 2, 0}, {-side - 2 * kLabelInset, -2 * kLabelInset}},
         std::move(label), style.fontSize, style.textColor)
        .bold = true;
  }
  auto& b = background.object().addComponent<engine::Button>();
  // Callers rely on the target graphic being this Image: the driving HUD casts it back to turn the
  // steering arrow.
  b.setTargetGraphic(&background);
  return b;
}

}  // namespace content::ui
