#pragma once
// The menu's look and its button wiring, shared by the panel builders.
#include <functional>
#include <string>

#include "content/UiKit.h"
#include "engine/ui/Slider.h"
#include "game/menu/MainManager.h"

namespace content::menu {

namespace palette {
inline constexpr engine::Color dim{0.0f, 0.02f, 0.06f, 0.72f};
inline constexpr engine::Color card{0.06f, 0.09f, 0.19f, 0.96f};
inline constexpr engine::Color cardEdge{0.16f, 0.3f, 0.62f, 1.0f};
inline constexpr engine::Color blue{0.12f, 0.4f, 0.9f, 1.0f};
inline constexpr engine::Color red{0.84f, 0.16f, 0.18f, 1.0f};
inline constexpr engine::Color green{0.13f, 0.64f, 0.32f, 1.0f};
inline constexpr engine::Color gold{1.0f, 0.77f, 0.18f, 1.0f};
inline constexpr engine::Color grey{0.26f, 0.3f, 0.4f, 1.0f};
inline constexpr engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color soft{0.76f, 0.83f, 0.96f, 1.0f};
inline constexpr engine::Color dark{0.02f, 0.03f, 0.08f, 1.0f};
}  // namespace palette

// Every menu button plays the click, then does its part; the handlers end with the manager.
class MenuWiring {
 public:
  using Action = std::function<void(game::MainManager&)>;

  explicit MenuWiring(game::MainManager& manager) : manager_(manager) {}

  void onTap(engine::Button& button, Action action = {}) const;
  // Hides `from` (if any) and shows `to`, then runs the action.
  void onTapGo(engine::Button& button, engine::SceneObject* from, engine::SceneObject& to, Action action = {}) const;

 private:
  engine::Ref<game::MainManager> manager_;
};

ui::ButtonStyle buttonStyle(engine::Color background, engine::Icon icon = engine::Icon::None, float fontSize = 42);

// A full-screen screen of the menu, hidden unless `shown`; `dimmed` lays a dark veil over
// what is behind it that also takes the taps meant for what lies below.
engine::SceneObject& screen(engine::SceneObject& canvas, std::string name, bool dimmed, bool shown = false);
// A rounded card with a title along its top edge.
engine::SceneObject& card(engine::SceneObject& parent, std::string name, const ui::Place& place, std::string title);
// A pill showing a coin and the balance; returns the balance label.
engine::Text& coinChip(engine::SceneObject& parent, const ui::Place& place);
// A symbol on its own, letting taps through.
engine::Image& symbol(engine::SceneObject& parent, std::string name, const ui::Place& place, engine::Icon icon,
                      engine::Color color, float iconSize = 0.9f);
// A horizontal bar: a track, a fill that follows the value and, when `knob`, a handle.
engine::Slider& slider(engine::SceneObject& parent, std::string name, const ui::Place& place, engine::Color fill,
                       bool knob);
// Makes the object breathe: its scale swings by `amount` once a `period`.
void pulse(engine::SceneObject& object, float amount, float period);

}  // namespace content::menu
