#pragma once
#include <memory>
#include <string>

#include "engine/platform/Window.h"

namespace engine {

class Engine;
class GlRenderBackend;
class Input;
class Presenter;
class SdlAudioSink;
class UiOverlay;

// The engine in a desktop window: opens the window, draws through the GL backend, plays
// through the sound device, and presents each frame (3D, then the UI, then swap).
//
// Add the Input, Render, Audio and UI modules before create(): it appends the Presenter
// after them. Destroy the platform before the engine.
class WindowedPlatform {
 public:
  // Null, with a warning in the engine's log, when no window with GL 3.3 can be opened.
  static std::unique_ptr<WindowedPlatform> create(Engine& engine, const WindowOptions& options = {});
  ~WindowedPlatform();
  WindowedPlatform(const WindowedPlatform&) = delete;
  WindowedPlatform& operator=(const WindowedPlatform&) = delete;

  // This frame's window and input events; false once the window has been closed.
  bool pumpEvents() { return window_->pumpEvents(*engine_, divertedInput_); }
  // The devices' input goes to `input` (null: back to the engine's own Input module), so that
  // an engine can be shown in the window without the player's input reaching it.
  void divertInput(Input* input) { divertedInput_ = input; }
  // Hidden while another program (the replay viewer) has the screen.
  void setVisible(bool on) { window_->setVisible(on); }

  // The window, its GL context and what it has uploaded stay; the engine drawn, heard and fed
  // becomes `next`. Leave the old engine (leave()) before destroying it and creating the next:
  // there is one engine at a time.
  void leave();
  void moveTo(Engine& next);
  // The next presented frame, UI included, is written to `path` as a PNG.
  void requestScreenshot(std::string path);
  // No screenshot is waiting to be written.
  bool screenshotDone() const { return screenshotPath_.empty(); }
  // The last requested screenshot could not be written (a missing or read-only folder).
  bool screenshotFailed() const { return screenshotFailed_; }

  // Off: frames are run but neither drawn nor put on screen (the state is the same as when
  // they are drawn); a screenshot deep into a scene draws only its own frame this way.
  void setDrawing(bool on);

  // Called by the Presenter at the end of the engine's render step.
  void present();

 private:
  WindowedPlatform(Engine& engine, std::unique_ptr<Window> window);
  void join(Engine& engine);
  void startOverlay();

  Engine* engine_;  // null between leave() and moveTo()
  Input* divertedInput_ = nullptr;
  std::unique_ptr<Window> window_;  // first: the GL context outlives everything drawn with it
  std::unique_ptr<GlRenderBackend> backend_;
  std::unique_ptr<UiOverlay> overlay_;
  SdlAudioSink* sink_ = nullptr;  // owned by the audio module
  Presenter* presenter_ = nullptr;  // owned by the engine
  std::string screenshotPath_;
  bool drawing_ = true;
  bool screenshotFailed_ = false;
};

}  // namespace engine
