#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;
}

// SDL's subsystems stay up for the rest of the process once started: shutting them down
// unloads the GL driver and the sound libraries, whose leftovers would then read as leaks.
std::unique_ptr<Window> Window::open(const WindowOptions& options, Log& log) {
  // Touches stay touches and the mouse stays the mouse: Input tells them apart by id.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    log.warn(std::string("no window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        std::max(options.width, 1), std::max(options.height, 1), flags);
  if (!window) {
    log.warn(std::string("no window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    log.warn(std::string("no OpenGL 3.3 context: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  return std::unique_ptr<Window>(
      new Window(window, context, {options.width, options.height, options.fullscreen, options.vsync}));
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

bool Window::pumpEvents(Engine& engine, Input* divertedTo) {
  Input* input = divertedTo ? divertedTo : engine.module<Input>();
  const Vec2 size{static_cast<float>(width()), static_cast<float>(height())};
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) closed_ = true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
    // Diverted, the engine runs on device facts of its own (a recorded run's): only the input
    // goes anywhere.
    if (divertedTo) {
      bridge_.handle(e, *divertedTo, size);
      continue;
    }
    if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          // Only a pause we caused is ours to lift (an ad may pause the app too).
          if (!engine.appPaused()) {
            engine.setAppPaused(true);
            pausedByMinimize_ = true;
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine.device().setFocused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.device().setFocused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
          if (pausedByMinimize_) engine.setAppPaused(false);
          pausedByMinimize_ = false;
          break;
        default: break;
      }
    }
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
      setFullscreen(!fullscreen());
      shown_.fullscreen = fullscreen();
      DisplayMode mode = engine.device().displayMode();
      mode.fullscreen = shown_.fullscreen;
      engine.device().setDisplayMode(mode);
    }
    if (input) bridge_.handle(e, *input, size);
  }
  if (divertedTo) return !closed_;
  if (engine.device().displayRequests() != appliedRequests_) {
    appliedRequests_ = engine.device().displayRequests();
    apply(engine.device().displayMode());
  }
  engine.device().setScreenSize(width(), height());
  return !closed_;
}

void Window::setVisible(bool on) {
  if (on)
    SDL_ShowWindow(window_);
  else
    SDL_HideWindow(window_);
}

void Window::setFullscreen(bool on) {
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::apply(const DisplayMode& mode) {
  // Only what changed: a vsync switch must not move or resize a window the player has placed.
  const bool leftFullscreen = shown_.fullscreen && !mode.fullscreen;
  if (mode.fullscreen != fullscreen()) setFullscreen(mode.fullscreen);
  // A size set while the window fills the screen would only show once it is left.
  if (!mode.fullscreen && (leftFullscreen || mode.width != shown_.width || mode.height != shown_.height)) {
    SDL_SetWindowSize(window_, std::max(mode.width, 1), std::max(mode.height, 1));
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  if (mode.vsync != shown_.vsync) SDL_GL_SetSwapInterval(mode.vsync ? 1 : 0);
  shown_ = mode;
}

bool Window::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

int Window::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return std::max(w, 1);
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return std::max(h, 1);
}

void Window::swap() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace engine
