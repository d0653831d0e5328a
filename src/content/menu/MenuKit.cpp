/*
 * Supplies the parts from which the menu panels are assembled: button handlers that click, switch
 * screens and run an action, plus styled cards, chips, icons, sliders and a pulse animation.
 * onTapGo wraps its screen change in an action and passes it to onTap, so both kinds of button
 * follow one path. The widget helpers create nodes under the given parent and return the piece a
 * caller goes on to fill, wire or hand to the manager.
 */
#include "content/menu/MenuKit.h"

#include "engine/render/Animation.h"
#include "engine/ui/RectTransform.h"

namespace content::menu {

using engine::Color;
using engine::Vec2;

void MenuWiring::onTap(engine::Button& button, Action action) const {
  // With the manager gone, the button is left without a handler rather than dereferencing an empty
  // reference.
  if (!manager_) return;
  // The lambda copies the manager reference instead of capturing `this`, because the wiring object
  // is a local of the scene builder and is gone before the first tap. Inside, the reference is
  // used unchecked, which relies on the handler being bound to the manager.
  button.onClick.add(*manager_, [manager = manager_, action = std::move(action)] {
    manager->btnclicksound();
    // The action may be empty, as it is by default; such a button just clicks.
    if (action) action(*manager);
  });
}

void MenuWiring::onTapGo(engine::Button& button, engine::SceneObject* from, engine::SceneObject& to,
                         Action action) const {
  // Screens are kept as Refs and tested at each tap, which also covers a null `from`. The action
  // runs last, so the manager finds the new screen already shown and can still alter it.
  onTap(button, [from = engine::Ref<engine::SceneObject>(from), to = engine::Ref<engine::SceneObject>(to),
                 action = std::move(action)](game::MainManager& manager) {
    if (from) from->setActive(false);
    if (to) to->setActive(true);
    if (action) action(manager);
  });
}

ui::ButtonStyle buttonStyle(Color background, engine::Icon icon, float fontSize) {
  ui::ButtonStyle style;
  style.background = background;
  style.icon = icon;
  style.fontSize = fontSize;
  return style;
}

engine::SceneObject& screen(engine::SceneObject& canvas, std::string name, bool dimmed, bool shown) {
  auto& node = ui::node(canvas, std::move(name), ui::fill());
  if (dimmed) node.addComponent<engine::Image>().color = palette::dim;
  node.setActive(shown);
  return node;
}

engine::SceneObject& card(engine::SceneObject& parent, std::string name, const ui::Place& place, std::string title) {
  auto& edge = ui::image(parent, std::move(name), place, palette::cardEdge, 36);
  // Inset by 4 with a corner radius of 32 against 36, so the border keeps an even width round the
  // corners.
  ui::image(edge.object(), "Face", ui::fill(4), palette::card, 32).raycastTarget = false;
  auto& heading = ui::text(edge.object(), "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -24}, {-80, 90}}, std::move(title),
                           60, palette::white);
  heading.bold = true;
  // The outer image is returned; children added to it come after the face and are drawn over it.
  return edge.object();
}

engine::Text& coinChip(engine::SceneObject& parent, const ui::Place& place) {
  auto& chip = ui::image(parent, "Coins", place, {0.02f, 0.04f, 0.1f, 0.85f}, place.size.y / 2);
  chip.raycastTarget = false;
  const float h = place.size.y;
  symbol(chip.object(), "Coin", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {h / 2 + 6, 0}, {h - 12, h - 12}},
         engine::Icon::Coin, palette::gold);
  // For a 320 by 96 chip the coin covers x = 12 to 96. The label is 96 + 24 narrower than the chip
  // and shifted right by 48, so it covers 108 to 308: 12 clear on both sides.
  auto& balance = ui::text(chip.object(), "Balance", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {h / 2, 0}, {-h - 24, 0}}, "0",
                           h * 0.5f, palette::gold);
  balance.bold = true;
  return balance;
}

engine::Image& symbol(engine::SceneObject& parent, std::string name, const ui::Place& place, engine::Icon icon,
                      Color color, float iconSize) {
  // A fully transparent background leaves just the icon visible.
  auto& image = ui::image(parent, std::move(name), place, {0, 0, 0, 0});
  image.icon = icon;
  image.iconColor = color;
  image.iconSize = iconSize;
  image.raycastTarget = false;
  return image;
}

engine::Slider& slider(engine::SceneObject& parent, std::string name, const ui::Place& place, Color fill, bool knob) {
  const float h = place.size.y;
  auto& track = ui::image(parent, std::move(name), place, {0.12f, 0.15f, 0.26f, 1}, h / 2);
  // Built with no width of its own; the slider stretches it to the value once it is set as the
  // fill rect.
  auto& bar = ui::image(track.object(), "Fill", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, fill, h / 2);
  bar.raycastTarget = false;
  auto& control = track.object().addComponent<engine::Slider>();
  // The track is the graphic that takes presses for the whole slider, which is why fill and handle
  // ignore them.
  control.setTargetGraphic(&track);
  control.setFillRect(bar.object().getComponent<engine::RectTransform>());
  if (knob) {
    // The slider sets the handle's anchors to span the track's height at the value.
    auto& handle = ui::image(track.object(), "Handle", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {h * 1.8f, h * 0.8f}},
                             palette::white, h * 0.9f);
    handle.raycastTarget = false;
    control.setHandleRect(handle.object().getComponent<engine::RectTransform>());
  }
  return control;
}

void pulse(engine::SceneObject& object, float amount, float period) {
  engine::AnimationClip clip;
  clip.name = "pulse";
  clip.loop = true;
  const engine::Vec3 rest(1.0f), swell(1.0f + amount, 1.0f + amount, 1.0f);
  // The empty name targets the object that carries the animation. With amount 0.18 and period 0.8
  // the scale goes from 1 to 1.18 at 0.4 s and back to 1 at 0.8 s; equal ends let it loop without
  // a jump.
  clip.tracks = {{"", engine::AnimatedProperty::Scale, {{0, rest}, {period / 2, swell}, {period, rest}}}};
  auto& animation = object.addComponent<engine::Animation>();
  animation.addClip(std::move(clip));
  animation.defaultClip = "pulse";
}

}  // namespace content::menu
