/*
 * Ties one window and its GL backend to whichever engine is current. The window opens first, then
 * the backend, and joining hooks both into the engine's modules along with a sound sink, the UI
 * overlay and a Presenter. Leaving takes those hooks out again, so a move to another engine keeps
 * the context and what was uploaded to it.
 */
#include "engine/platform/WindowedPlatform.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/platform/GlRenderBackend.h"
#include "engine/platform/Presenter.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/SdlAudioSink.h"
#include "engine/platform/UiOverlay.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"

namespace engine {

std::unique_ptr<WindowedPlatform> WindowedPlatform::create(Engine& engine, const WindowOptions& options) {
  auto window = Window::open(options, engine.log());
  if (!window) return nullptr;
  auto backend = GlRenderBackend::create(engine.log());
  // The window is still a local here, so returning closes it again.
  if (!backend) return nullptr;

  std::unique_ptr<WindowedPlatform> p(new WindowedPlatform(engine, std::move(window)));
  p->backend_ = std::move(backend);
  engine.device().setDisplayMode({options.width, options.height, options.fullscreen, options.vsync});
  p->join(engine);
  return p;
}

WindowedPlatform::WindowedPlatform(Engine& engine, std::unique_ptr<Window> window)
    : engine_(&engine), window_(std::move(window)) {}

// Runs while the window and backend members still exist, so the overlay is shut down with its GL
// context alive.
WindowedPlatform::~WindowedPlatform() { leave(); }

void WindowedPlatform::join(Engine& engine) {
  engine_ = &engine;
  engine.device().setScreenSize(window_->width(), window_->height());
  if (auto* render = engine.module<RenderModule>()) render->setBackend(backend_.get());
  if (auto* audio = engine.module<AudioModule>())
    if (auto sink = SdlAudioSink::open(engine.log())) {
      // Ownership moves to the audio module; the raw pointer stays so that leave() can recognise
      // its own sink.
      sink_ = sink.get();
      audio->setSink(std::move(sink));
    }
  startOverlay();
  presenter_ = &engine.addModule<Presenter>(*this);
}

void WindowedPlatform::leave() {
  // Makes a second call harmless: the destructor calls this again after an explicit leave().
  if (!engine_) return;
  if (presenter_) presenter_->detach();
  presenter_ = nullptr;
  // A backend that someone else has set since is left in place.
  if (auto* render = engine_->module<RenderModule>(); render && render->backend() == backend_.get())
    render->setBackend(nullptr);
  if (auto* audio = engine_->module<AudioModule>(); audio && sink_ && audio->sink() == sink_)
    audio->setSink(nullptr);  // before the SDL audio subsystem goes
  sink_ = nullptr;
  overlay_.reset();  // drew the old engine's UI context
  engine_ = nullptr;
}

void WindowedPlatform::moveTo(Engine& next) {
  leave();
  // The off state outlives the engine, and setDrawing(false) would return early as unchanged, so
  // it is handed to the new modules here.
  if (!drawing_) {
    if (auto* render = next.module<RenderModule>()) render->setDrawing(false);
    if (auto* ui = next.module<UiModule>()) ui->setDrawing(false);
  }
  join(next);
}

void WindowedPlatform::requestScreenshot(std::string path) {
  screenshotPath_ = std::move(path);
  screenshotFailed_ = false;
}

void WindowedPlatform::setDrawing(bool on) {
  if (on == drawing_) return;
  drawing_ = on;
  if (!engine_) return;
  if (auto* render = engine_->module<RenderModule>()) render->setDrawing(on);
  if (auto* ui = engine_->module<UiModule>()) ui->setDrawing(on);
}

void WindowedPlatform::startOverlay() {
  // Tried again at each present, since the UI module may have had no ImGui context at join time.
  if (overlay_ || !engine_) return;
  if (auto* ui = engine_->module<UiModule>(); ui && ui->imguiContext())
    overlay_ = std::make_unique<UiOverlay>(ui->imguiContext());
}

void WindowedPlatform::present() {
  if (!drawing_ || !engine_) return;
  startOverlay();
  if (overlay_)
    if (auto* ui = engine_->module<UiModule>()) overlay_->draw(ui->drawData());
  // Read before the swap, after which the back buffer's contents are undefined. The path is
  // cleared even when writing fails, so a failed screenshot is not retried.
  if (!screenshotPath_.empty()) {
    const int w = window_->width(), h = window_->height();
    screenshotFailed_ = !writePng(screenshotPath_, w, h, readPixels(w, h));
    screenshotPath_.clear();
  }
  window_->swap();
}

}  // namespace engine
