#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

struct ImDrawData;
struct ImDrawList;
struct ImGuiContext;

namespace engine {

class Canvas;
class Graphic;
class Input;
class Selectable;
class UiDrawing;

// Routes pointers, the gamepad and Return to the controls, and draws the canvases.
//
// Each frame (after Input, so add it after the Input module) every pointer is tested against
// the canvases that receive input, top sort order first: the top-most raycast-target graphic
// under it, in hierarchy order, takes it, which blocks every canvas below. The graphic's
// nearest control at or above it gets the press; a graphic of no control (a panel) swallows it.
// Touches and the mouse act alike, each finger pressing its own control.
//
// Gamepad: the D-pad or the left stick moves the focus (the selected control) to the nearest
// reachable button or toggle in that direction on the top canvas that has any; A, or Return
// on the keyboard, taps the focused control.
class UiModule : public EngineModule {
 public:
  // Without draw lists (headless), layout, hit testing and events work the same.
  explicit UiModule(bool buildDrawLists = true);
  // Off: no draw lists are built (layout, hit testing and events go on), for frames nobody sees.
  void setDrawing(bool on) { drawingOn_ = on; }
  ~UiModule() override;

  void beginFrame(Engine& engine) override;
  // Draws every live canvas bottom to top into one ImGui frame.
  void render(Engine& engine) override;
  void redraw(Engine& engine) override { render(engine); }

  // The last frame's UI for the GL backend; null headless and before the first render.
  ImDrawData* drawData() const;
  // The context whose font atlas (ImGui::GetIO().Fonts) the backend uploads; render() leaves
  // it current. Null headless.
  ImGuiContext* imguiContext() const;

  struct Hit {
    Graphic* graphic;
    Selectable* control;  // null for a graphic of no live control
  };
  std::optional<Hit> raycast(Vec2 pixels) const;
  bool isOverUi(Vec2 pixels) const { return raycast(pixels).has_value(); }

  Selectable* selected() const { return selected_.get(); }
  // Pointer presses routed so far (the automation's included), wherever they landed.
  int pointerPresses() const { return pointerPresses_; }
  void setSelected(Selectable* control);

  // --- automation: a pointer at the control's centre. Each returns an error text, or nullopt
  // when the control took the pointer. press() holds until release(). ---
  std::optional<std::string> tap(Selectable& control);
  std::optional<std::string> press(Selectable& control);
  std::optional<std::string> release(Selectable& control);
  // Paths of the active objects that carry a live graphic or control, on live canvases, in
  // draw order; objects faded out to nothing (Opacity) are left out.
  std::vector<std::string> visiblePaths() const;

  // Canvases register while enabled.
  void addCanvas(Canvas& canvas);
  void removeCanvas(Canvas& canvas);
  std::vector<Canvas*> canvasesInDrawOrder() const;

 private:
  struct Capture {
    int pointer;
    Ref<Selectable> control;
  };

  void routePointers(const Input& input);
  void dropStaleCaptures(const Input* input);
  void pointerDown(int pointer, Vec2 pixels);
  void pointerHeld(int pointer, Vec2 pixels);
  void pointerUp(int pointer, Vec2 pixels);
  std::optional<Capture> takeCapture(int pointer);
  Selectable* controlAt(Vec2 pixels) const;
  std::optional<std::string> unreachable(Selectable& control) const;

  void navigate(const Input& input);
  void moveFocus(Vec2 direction);
  void drawFocus(ImDrawList& list) const;

  std::vector<Ref<Canvas>> canvases_;  // in the order they were enabled
  std::vector<Capture> captures_;
  Ref<Selectable> selected_;
  bool focusVisible_ = false;
  Vec2 stickDirection_{0.0f};
  int nextAutomationPointer_ = -1;
  int pointerPresses_ = 0;
  std::unique_ptr<UiDrawing> drawing_;
  bool drawingOn_ = true;
};

}  // namespace engine
