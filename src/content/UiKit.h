#pragma once
// Small helpers the scene builders use to lay out UI in the 1920 x 1080 reference frame.
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::ui {

// Where a UI object sits in its parent: anchors, pivot, offset and size in reference units.
struct Place {
  engine::Vec2 anchorMin{0.5f};
  engine::Vec2 anchorMax{0.5f};
  engine::Vec2 pivot{0.5f};
  engine::Vec2 position{0.0f};
  engine::Vec2 size{100.0f};
};

// Pinned at `anchor` (0..1 of the parent, origin bottom-left), offset by `position`.
Place at(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
// Stretched over the parent, `inset` units in from every edge.
Place fill(float inset = 0);

// A root canvas; with `receivesInput` its raycaster takes (and blocks) pointers.
engine::SceneObject& canvas(engine::Scene& scene, std::string name, int sortOrder, bool receivesInput = true);
engine::SceneObject& node(engine::SceneObject& parent, std::string name, const Place& place);
engine::Image& image(engine::SceneObject& parent, std::string name, const Place& place, engine::Color color,
                     float cornerRadius = 0);
engine::Text& text(engine::SceneObject& parent, std::string name, const Place& place, std::string text,
                   float fontSize, engine::Color color = {1, 1, 1, 1},
                   engine::TextAlign align = engine::TextAlign::Center);

struct ButtonStyle {
  engine::Color background{0.1f, 0.35f, 0.8f, 1.0f};
  engine::Color textColor{1, 1, 1, 1};
  float fontSize = 40;
  float cornerRadius = 18;
  engine::Icon icon = engine::Icon::None;
};
// A rounded button with a centred label (child "Label") and/or icon.
engine::Button& button(engine::SceneObject& parent, std::string name, const Place& place, std::string label,
                       const ButtonStyle& style = {});

}  // namespace content::ui
