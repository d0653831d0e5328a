#include "game/replay/ReplayRecorder.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/ads/RewardPayments.h"
#include "game/level/PlaySceneManager.h"
#include "game/level/timer.h"
#include "game/replay/ReplayShelf.h"

namespace game {

namespace {

using InputKind = engine::InputEvent::Kind;

ReplayEvent inputEvent(std::uint32_t frame, const engine::InputEvent& input) {
  ReplayEvent e;
  e.frame = frame;
  e.kind = ReplayEvent::Kind::Input;
  e.input = input;
  return e;
}

ReplayEvent switchEvent(std::uint32_t frame, ReplayEvent::Kind kind, bool on) {
  ReplayEvent e;
  e.frame = frame;
  e.kind = kind;
  e.on = on;
  return e;
}

bool outcomePhase(PlayPhase phase) { return phase == PlayPhase::Complete || phase == PlayPhase::Failed; }

}  // namespace

std::uint32_t ReplayRecorder::frameNow() const {
  return static_cast<std::uint32_t>(engine().time().frameCount() - firstFrame_);
}

std::uint32_t ReplayRecorder::frameNext() const { return frameNow() + 1; }

void ReplayRecorder::onCreate() {
  if (!recordsRuns) return;
  instance = this;
  engine::Engine& e = engine();
  firstFrame_ = e.time().frameCount();
  run_.mode = ModeSelected;
  run_.clock = e.clockAtFrameStart();
  run_.appPaused = e.appPausedAtFrameStart();
  run_.focused = e.device().focused();
  run_.screenWidth = e.device().screenWidth();
  run_.screenHeight = e.device().screenHeight();
  run_.memoryMB = e.device().systemMemoryMB();
  focused_ = run_.focused;
  appPaused_ = run_.appPaused;
  screen_ = {float(run_.screenWidth), float(run_.screenHeight)};
  run_.settings = e.settings().all();
  addFrame(e.time().frameSeconds());
  RewardPayments::setPaidListener([this](int code) {
    ReplayEvent paid;
    paid.frame = frameNext();
    paid.kind = ReplayEvent::Kind::Reward;
    paid.input.code = code;
    add(paid);
  });
  auto* input = e.module<engine::Input>();
  if (!input) return;
  // What is held as the scene comes is pressed again before the replay's first frame.
  for (const engine::InputEvent& held : input->heldInjections()) {
    held_[{static_cast<int>(held.kind), held.code}] = held;
    add(inputEvent(0, held));
  }
  input->setInjectionListener([this](const engine::InputEvent& event) { hear(event); });
}

void ReplayRecorder::onDestroy() {
  if (instance.get() != this) return;
  instance = nullptr;
  RewardPayments::setPaidListener({});
  if (auto* input = engine().module<engine::Input>()) input->setInjectionListener({});
}

void ReplayRecorder::add(ReplayEvent event) {
  // What comes during a frame (a reward paid from an ad's callback) counts for the next frame,
  // which the frame's own later notes (its focus, its pause) come before: the events stay in
  // frame order, each frame's in the order they came.
  auto at = std::upper_bound(run_.events.begin(), run_.events.end(), event.frame,
                             [](std::uint32_t frame, const ReplayEvent& e) { return frame < e.frame; });
  run_.events.insert(at, std::move(event));
}

void ReplayRecorder::hear(const engine::InputEvent& event) {
  const std::uint32_t frame = frameNext();
  const std::pair<int, int> id{static_cast<int>(event.kind), event.code};
  ReplayEvent* last = run_.events.empty() ? nullptr : &run_.events.back();
  const bool sameFrameAndKind = last && last->kind == ReplayEvent::Kind::Input && last->frame == frame &&
                                last->input.kind == event.kind && last->input.code == event.code;
  if (event.kind == InputKind::MouseDelta) {
    // The input module adds a frame's motions up; so does the recording, in the same order.
    if (sameFrameAndKind)
      last->input.value += event.value;
    else
      add(inputEvent(frame, event));
    return;
  }
  auto known = held_.find(id);
  if (known != held_.end() && known->second == event) return;
  if (event.kind == InputKind::Pointer) {
    // A pointer moving over the screen without pressing, or one pressed on a full-screen ad
    // (which a replay does not show), plays no part.
    const bool wasDown = known != held_.end() && known->second.down;
    if ((!event.down && !wasDown) || (event.down && !wasDown && engine().appPaused())) return;
  }
  held_[id] = event;
  if (event.kind == InputKind::PadConnected && !event.down)
    std::erase_if(held_, [](const auto& entry) {
      return entry.second.kind == InputKind::PadButton || entry.second.kind == InputKind::PadAxis;
    });
  // A stick's last position in a frame is the one the frame reads.
  if (event.kind == InputKind::PadAxis && sameFrameAndKind) {
    last->input = event;
    return;
  }
  add(inputEvent(frame, event));
}

void ReplayRecorder::noteControl(ReplayEvent::ControlAction action, const std::string& path) {
  ReplayEvent e;
  e.frame = frameNext();
  e.kind = ReplayEvent::Kind::Control;
  e.action = action;
  e.path = path;
  add(std::move(e));
}

void ReplayRecorder::noteAutopilot(bool on) { add(switchEvent(frameNext(), ReplayEvent::Kind::Autopilot, on)); }

void ReplayRecorder::addFrame(double seconds) {
  const std::uint32_t ticks = frameTicks(seconds);
  // A frame of some other length could not be run again exactly: this run is not kept.
  if (ticks == 0 || frameSecondsOf(ticks) != seconds) exact_ = false;
  if (!run_.frames.empty() && run_.frames.back().ticks == ticks)
    ++run_.frames.back().count;
  else
    run_.frames.push_back({1, ticks});
}

void ReplayRecorder::noteDevice() {
  engine::Engine& e = engine();
  const std::uint32_t frame = frameNow();
  if (e.device().focused() != focused_) {
    focused_ = e.device().focused();
    add(switchEvent(frame, ReplayEvent::Kind::Focus, focused_));
  }
  if (e.appPausedAtFrameStart() != appPaused_) {
    appPaused_ = e.appPausedAtFrameStart();
    add(switchEvent(frame, ReplayEvent::Kind::AppPause, appPaused_));
  }
  const engine::Vec2 screen{float(e.device().screenWidth()), float(e.device().screenHeight())};
  if (screen != screen_) {
    screen_ = screen;
    ReplayEvent resized = inputEvent(frame, {InputKind::Pointer, 0, false, screen});
    resized.kind = ReplayEvent::Kind::Screen;
    add(resized);
  }
}

void ReplayRecorder::onUpdate() {
  if (instance.get() != this) return;
  addFrame(engine().time().frameSeconds());
  noteDevice();
  watchOutcome();
}

void ReplayRecorder::watchOutcome() {
  const PlaySceneManager* manager = PlaySceneManager::current();
  if (!manager) return;
  const PlayPhase phase = manager->phase();
  if (!outcomePhase(phase)) {
    outcomeSeen_ = false;
    playedLevel_ = manager->levelIndex();
    return;
  }
  if (outcomeSeen_ || playedLevel_ < 0) return;
  outcomeSeen_ = true;
  keep(phase == PlayPhase::Complete ? RunOutcome::Completed : RunOutcome::Failed);
}

int ReplayRecorder::drivenCar() const {
  const PlaySceneManager* manager = PlaySceneManager::current();
  if (!manager) return 0;
  for (std::size_t i = 0; i < manager->AllPoliceCars.size(); ++i)
    if (manager->AllPoliceCars[i] && manager->AllPoliceCars[i]->activeSelf()) return static_cast<int>(i);
  return 0;
}

void ReplayRecorder::watchLastRun() {
  ReplayRecorder* recorder = instance.get();
  if (!watcher || !recorder) return;
  // A card pressed in the very frame it came (before this recorder's next update) shows the
  // run of that outcome, kept now, not an older one.
  recorder->watchOutcome();
  watcher(recorder->lastKept_);
}

void ReplayRecorder::keep(RunOutcome outcome) {
  lastKept_.clear();
  if (folder.empty()) return;
  if (!exact_) {
    engine().log().debug("replay: this run had frames of odd lengths and is not kept");
    return;
  }
  ReplayRun kept = run_;
  // The run ends with this frame; what came during it counts for frames it does not have.
  std::erase_if(kept.events, [frames = kept.frameCount()](const ReplayEvent& e) { return e.frame >= frames; });
  kept.level = playedLevel_;
  kept.car = drivenCar();
  kept.outcome = outcome;
  const timer* countdown = timer::instance.get();
  kept.seconds = countdown && countdown->started() ? timer::kFullTime - countdown->remaining() : 0.0f;
  kept.fingerprint = fingerprint ? fingerprint(kept.mode, kept.level, kept.car) : 0;
  if (kept.fingerprint == 0) {
    engine().log().warn("replay: the level's data cannot be read, so this run is not kept");
    return;
  }
  if (auto why = keepRun(folder, kept)) {
    engine().log().warn("replay: the run could not be kept: " + *why);
    return;
  }
  lastKept_ = folder / keptRunName(kept.mode, kept.level, KeptRun::Last);
}

}  // namespace game
