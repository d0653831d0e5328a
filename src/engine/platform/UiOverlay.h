#pragma once

struct ImDrawData;
struct ImGuiContext;

namespace engine {

// Draws the UI module's ImGui draw data over the 3D frame with ImGui's OpenGL 3 renderer,
// and uploads the UI's font atlas when it starts.
class UiOverlay {
 public:
  explicit UiOverlay(ImGuiContext* context);
  ~UiOverlay();
  UiOverlay(const UiOverlay&) = delete;
  UiOverlay& operator=(const UiOverlay&) = delete;

  void draw(ImDrawData* data);

 private:
  ImGuiContext* context_;
};

}  // namespace engine
