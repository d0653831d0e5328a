#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UiFonts.h"

struct ImDrawData;
struct ImDrawList;
struct ImGuiContext;

namespace engine {

class Log;

// The ImGui context the UI draws with: only its draw lists and font atlas are used, never its
// windows or its input. The atlas gets its fonts at once (so a GL backend that uploads it
// first finds them) and is baked on the first frame if the backend has not done it.
class UiDrawing {
 public:
  // Warnings (a missing font) go to `log` when given.
  explicit UiDrawing(Log* log);
  ~UiDrawing();
  UiDrawing(const UiDrawing&) = delete;
  UiDrawing& operator=(const UiDrawing&) = delete;

  ImGuiContext* context() const { return context_; }
  const UiFonts& fonts() const { return fonts_; }

  // Starts a frame over a window of `screen` pixels and returns the list to draw into; the
  // context is current from here on.
  ImDrawList& begin(Vec2 screen, float dt);
  void end();
  // The last finished frame, or null before the first one.
  ImDrawData* drawData() const { return data_; }

 private:
  ImGuiContext* context_;
  UiFonts fonts_;
  ImDrawData* data_ = nullptr;
};

}  // namespace engine
