#pragma once
#include <SDL2/SDL_video.h>

#include <memory>
#include <string>

#include "engine/core/Device.h"
#include "engine/platform/InputBridge.h"

namespace engine {

class Engine;
class Input;
class Log;

struct WindowOptions {
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool vsync = true;
  std::string title = "Patrol City";
};

// The SDL window with its OpenGL 3.3 core context (current on the calling thread).
class Window {
 public:
  // Null (with a warning in `log`) when there is no display or no GL 3.3.
  static std::unique_ptr<Window> open(const WindowOptions& options, Log& log);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Feeds this frame's events to the engine: input to the Input module, the drawable size to
  // the device, minimising as an app pause. F11 toggles full screen. Applies a display mode
  // the game has asked the device for. False once the window has been closed. With `input`,
  // the devices' input goes there instead, and the engine's device facts are left alone.
  bool pumpEvents(Engine& engine, Input* input = nullptr);
  void setVisible(bool on);

  void setFullscreen(bool on);
  // Full screen or a window of the mode's size (centred), and the swap interval: whichever of
  // them differs from the mode last applied.
  void apply(const DisplayMode& mode);
  bool fullscreen() const;
  // Drawable size in pixels.
  int width() const;
  int height() const;
  void swap();

 private:
  Window(SDL_Window* window, SDL_GLContext context, const DisplayMode& shown)
      : window_(window), context_(context), shown_(shown) {}

  SDL_Window* window_;
  SDL_GLContext context_;
  InputBridge bridge_;
  bool closed_ = false;
  bool pausedByMinimize_ = false;
  DisplayMode shown_;  // as last opened or applied
  std::uint64_t appliedRequests_ = 0;
};

}  // namespace engine
