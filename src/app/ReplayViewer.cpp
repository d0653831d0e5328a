/*
 * Shows a recorded run in a session of its own and lets the player pause it, change its speed,
 * seek and move the camera. Each call of show pumps the session, reads the player's input, turns
 * the seconds passed into recorded frames, steps those and refreshes the bar. The playback holds
 * the position in the run; pause, speed and camera are the viewer's own and outlast a seek back,
 * which rebuilds engine and screen. A refused recording still gets a session and a screen but no
 * playback, so frame and frameCount give 0 and atEnd gives true.
 */
#include "app/ReplayViewer.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "app/ReplayViewerScript.h"
#include "app/StateReport.h"

#include <nlohmann/json.hpp>
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace app {

namespace {

using Screen = content::ReplayViewerScreen;

std::string runTitle(const game::ReplayRun& run) {
  const std::string number = std::to_string(run.level + 1);
  switch (run.mode) {
    case game::ModeId::StoryMode: return "STORY " + number;
    case game::ModeId::ArcadeMode: return "ARCADE " + number;
    case game::ModeId::OpenWorld: return "TASK " + number;
  }
  return number;
}

// Fractions of a second are cut off, not rounded: 125.9 becomes "2:05".
std::string clockText(double seconds) {
  const int whole = static_cast<int>(seconds);
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
  return text;
}

// Comparing doubles with == works here because the speeds come from kSpeeds, whose values binary
// floating point holds exactly; any other value would read "4x".
const char* speedText(double speed) {
  return speed == 0.5 ? "0.5x" : speed == 1.0 ? "1x" : speed == 2.0 ? "2x" : "4x";
}

constexpr engine::Color kChosen{1.0f, 0.77f, 0.18f, 1.0f};
constexpr engine::Color kUnchosen{0.26f, 0.3f, 0.4f, 1.0f};
constexpr engine::Color kExit{0.84f, 0.16f, 0.18f, 1.0f};

}  // namespace

// Both branches make a session, since the screen that shows the refusal needs an engine to be
// built in.
ReplayViewer::ReplayViewer(const Options& options, const std::filesystem::path& file)
    : playerInput_(std::make_unique<engine::Input>()) {
  if (file.empty()) {
    refusal_ = "The run just played could not be kept, so there is nothing to watch.";
  } else {
    auto read = ReplayPlayback::open(file);
    if (auto* why = std::get_if<std::string>(&read))
      refusal_ = *why;
    else
      run_ = std::get<game::ReplayRun>(std::move(read));
  }
  if (run_) {
    options_ = ReplayPlayback::sessionOptions(options, *run_);
    title_ = runTitle(*run_);
    session_ = std::make_unique<Session>(options_, &run_->settings);
  } else {
    options_ = options;
    options_.offline = true;
    const engine::SettingValues none;
    session_ = std::make_unique<Session>(options_, &none);  // nothing of the player's is touched
  }
  session_->divertInput(playerInput_.get());
  startRun();
}

// The order matters: members are destroyed in reverse of their declaration, so playerInput_ would
// go first while the session still had its pointer. The diversion is therefore undone first, then
// the playback goes before the session it was built on.
ReplayViewer::~ReplayViewer() {
  if (session_) session_->divertInput(nullptr);
  playback_.reset();
  session_.reset();
}

// Runs at construction and again after a seek back has rebuilt the session. If the playback cannot
// start, the reason becomes the refusal and the playback is dropped, so the screen is built in its
// refused form.
void ReplayViewer::startRun() {
  if (run_) {
    playback_ = std::make_unique<ReplayPlayback>(*session_, *run_);
    if (auto error = playback_->start()) {
      refusal_ = *error;
      playback_.reset();
    }
  }
  buildScreen();
}

void ReplayViewer::buildScreen() {
  screen_ = content::buildReplayViewerScreen(session_->engine(), title_);
  screen_.orbit->yawDegrees = orbitYaw_;
  screen_.orbit->pitchDegrees = orbitPitch_;
  screen_.orbit->distance = orbitDistance_;
  if (refusal_) {
    // Only EXIT is left to press.
    screen_.refusal->setActive(true);
    std::string why = *refusal_;
    if (!why.empty()) why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
    screen_.refusalText->text = why;
    for (int i = 0; i < Screen::ControlCount; ++i) screen_.controls[i]->object().setActive(i == Screen::Exit);
    screen_.seekTrack->object().setActive(false);
    screen_.clock->object().setActive(false);
    screen_.status->object().setActive(false);
  }
  refreshScreen();
}

std::uint32_t ReplayViewer::frame() const { return playback_ ? playback_->framesRun() : 0; }
std::uint32_t ReplayViewer::frameCount() const { return playback_ ? playback_->frameCount() : 0; }
bool ReplayViewer::atEnd() const { return !playback_ || playback_->finished(); }

// Adds up whole stretches of equally long frames, then part of the one that holds the frame. With
// 100 frames of 1/60 s followed by 50 of 1/30 s, frame 120 is at 100/60 + 20/30, about 2.33 s. A
// frame past the end gives the length of the whole run.
double ReplayViewer::secondsAt(std::uint32_t frame) const {
  if (!run_) return 0;
  double seconds = 0;
  std::uint32_t counted = 0;
  for (const game::FrameRun& r : run_->frames) {
    const std::uint32_t n = std::min(r.count, frame - counted);
    seconds += n * game::frameSecondsOf(r.ticks);
    counted += n;
    if (counted >= frame) break;
  }
  return seconds;
}

void ReplayViewer::setPaused(bool paused) {
  paused_ = paused;
  // Time owed from before is dropped, so resuming starts from zero instead of catching up.
  due_ = 0;
  refreshScreen();
}

void ReplayViewer::setSpeed(std::size_t index) {
  speed_ = std::min(index, kSpeeds.size() - 1);
  refreshScreen();
}

void ReplayViewer::setCamera(Camera camera) {
  camera_ = camera;
  screen_.orbitCamera->setActive(camera == Camera::Orbit);
  if (camera == Camera::Orbit) screen_.orbit->place();
  refreshScreen();
}

// The reverse of secondsAt, rounded down to a whole frame. With 100 frames of 1/60 s and then 50
// of 1/30 s, 2.05 s passes the first stretch (1.67 s) and goes 11.5 frames into the second, giving
// frame 111. A time past the end adds up every stretch and so lands on the last frame.
void ReplayViewer::seekToSeconds(double seconds) {
  if (!run_) return;
  std::uint32_t frame = 0;
  double at = 0;
  for (const game::FrameRun& r : run_->frames) {
    const double each = game::frameSecondsOf(r.ticks);
    if (at + r.count * each <= seconds) {
      at += r.count * each;
      frame += r.count;
      continue;
    }
    frame += static_cast<std::uint32_t>(std::max(0.0, (seconds - at) / each));
    break;
  }
  seekTo(frame);
}

// Forward, only the missing frames are run; going from frame 300 back to 120 runs 120 frames from
// the start. No frame is drawn here: show draws the picture afterwards.
void ReplayViewer::seekTo(std::uint32_t target) {
  if (!playback_) return;
  target = std::min(target, playback_->frameCount());
  if (target < playback_->framesRun()) {
    // Back: the run again from its start, in a fresh engine (the window carried over).
    orbitYaw_ = screen_.orbit->yawDegrees;
    orbitPitch_ = screen_.orbit->pitchDegrees;
    orbitDistance_ = screen_.orbit->distance;
    // The playback was built on the old engine's session state, so it goes before the rebuild.
    // astray_ is cleared because the run starts afresh; left set, it would stop the loop below at
    // once.
    playback_.reset();
    session_->rebuild();
    astray_.reset();
    startRun();
    // buildScreen restores the orbit's angles and distance but not which camera is active, so the
    // choice is applied again to the new screen.
    setCamera(camera_);
  }
  while (playback_ && playback_->framesRun() < target && !astray_)
    if (!stepRecorded(false)) break;
  due_ = 0;
  refreshScreen();
}

// True means a frame was run, even if it was the last and the run then proved to have ended
// differently; callers learn that from astray_. False means no playback, nothing left to run, or a
// step that failed.
bool ReplayViewer::stepRecorded(bool drawn) {
  if (!playback_ || playback_->finished()) return false;
  if (auto error = playback_->step(drawn)) {
    astray_ = *error;
    return false;
  }
  if (playback_->finished())
    if (auto different = playback_->endedDifferently()) astray_ = *different;
  return true;
}

std::optional<Screen::Control> ReplayViewer::controlAt(engine::Vec2 pixel) const {
  for (int i = 0; i < Screen::ControlCount; ++i)
    if (engine::screenRectOf(screen_.controls[i]->object()).contains(pixel)) return static_cast<Screen::Control>(i);
  return std::nullopt;
}

std::optional<double> ReplayViewer::seekFractionAt(engine::Vec2 pixel) const {
  engine::Rect track = engine::screenRectOf(screen_.seekTrack->object());
  // A thin bar is hard to hit: it takes presses a little above and below it too.
  const float slack = track.height();
  track.min.y -= slack;
  track.max.y += slack;
  if (!track.contains(pixel)) return std::nullopt;
  return std::clamp((pixel.x - track.min.x) / std::max(1.0f, track.width()), 0.0f, 1.0f);
}

void ReplayViewer::press(Screen::Control control) {
  switch (control) {
    case Screen::PlayPause: setPaused(!paused_); break;
    case Screen::Speed05: setSpeed(0); break;
    case Screen::Speed1: setSpeed(1); break;
    case Screen::Speed2: setSpeed(2); break;
    case Screen::Speed4: setSpeed(3); break;
    case Screen::Chase: setCamera(Camera::Chase); break;
    case Screen::Orbit: setCamera(Camera::Orbit); break;
    case Screen::Exit: left_ = true; break;
    case Screen::ControlCount: break;
  }
}

// Acts on the input of one shown frame before any recorded frames are run. A refused replay
// returns early, so seeking, speed and camera are never reached without a run.
void ReplayViewer::readPlayer(double seconds) {
  engine::Input& in = *playerInput_;
  in.beginFrame(session_->engine());
  using engine::Key;
  if (in.getKeyDown(Key::Escape)) left_ = true;
  if (refusal_) {
    if (in.mouseButtonDown(0) && controlAt(in.mousePosition()) == Screen::Exit) left_ = true;
    return;
  }
  if (in.getKeyDown(Key::Space)) setPaused(!paused_);
  const Key speedKeys[] = {Key::Num1, Key::Num2, Key::Num3, Key::Num4};
  for (std::size_t i = 0; i < std::size(speedKeys); ++i)
    if (in.getKeyDown(speedKeys[i])) setSpeed(i);
  if (in.getKeyDown(Key::C)) setCamera(camera_ == Camera::Chase ? Camera::Orbit : Camera::Chase);
  const double now = secondsAt(frame());
  if (in.getKeyDown(Key::Left)) seekToSeconds(std::max(0.0, now - kSeekStepSeconds));
  if (in.getKeyDown(Key::Right)) seekToSeconds(now + kSeekStepSeconds);

  const engine::Vec2 mouse = in.mousePosition();
  // A press belongs to the first thing it hits: a control, then the seek bar, then the orbit.
  // Dragging that began on the bar therefore never turns the camera.
  if (in.mouseButtonDown(0)) {
    if (auto control = controlAt(mouse))
      press(*control);
    else if (auto fraction = seekFractionAt(mouse))
      dragSeek_ = fraction;
    else
      orbitDrag_ = camera_ == Camera::Orbit;
  }
  // Once begun, the drag follows only the mouse's x, clamped to the track, so the pointer may
  // wander off the bar.
  if (dragSeek_ && in.mouseButton(0)) {
    const engine::Rect track = engine::screenRectOf(screen_.seekTrack->object());
    dragSeek_ = std::clamp((mouse.x - track.min.x) / std::max(1.0f, track.width()), 0.0f, 1.0f);
  }
  // The seek waits for the release because each step backwards would play the run again from its
  // start. Released at 0.25 of 1200 frames, it goes to frame 300.
  if (dragSeek_ && !in.mouseButton(0)) {
    const double fraction = *dragSeek_;
    dragSeek_.reset();
    seekTo(static_cast<std::uint32_t>(std::lround(fraction * frameCount())));
  }
  if (!in.mouseButton(0)) orbitDrag_ = false;

  if (camera_ == Camera::Orbit) {
    // Scaled by the time passed: 90 degrees a second over 1/60 s is 1.5 degrees.
    const float turnBy = kOrbitKeyDegreesPerSecond * static_cast<float>(seconds);
    float yaw = 0, pitch = 0, zoom = 1;
    if (orbitDrag_) {
      yaw -= in.mouseDelta().x * kOrbitDegreesPerPixel;
      pitch += in.mouseDelta().y * kOrbitDegreesPerPixel;
    }
    if (in.getKey(Key::A)) yaw += turnBy;
    if (in.getKey(Key::D)) yaw -= turnBy;
    if (in.getKey(Key::W)) pitch += turnBy;
    if (in.getKey(Key::S)) pitch -= turnBy;
    // The power keeps the zoom rate independent of the frame length: 60 frames of 1/60 s multiply
    // up to exactly one factor of 1.8.
    if (in.getKey(Key::Q)) zoom /= std::pow(kZoomPerSecond, static_cast<float>(seconds));
    if (in.getKey(Key::E)) zoom *= std::pow(kZoomPerSecond, static_cast<float>(seconds));
    screen_.orbit->turn(yaw, pitch, zoom);
  }
}

// Turns shown time into recorded frames and carries the remainder in due_. With recorded frames of
// 1/60 s and shown frames of the same length, 4x runs four at a time, while 0.5x owes 1/120 s
// after the first call and runs one frame on the second.
void ReplayViewer::runDueFrames(double seconds) {
  if (paused_ || atEnd() || astray_) {
    due_ = 0;
    return;
  }
  due_ += seconds * speed();
  // The frames due now: each runs as long as it was recorded, only the last is drawn.
  int count = 0;
  double owed = due_;
  std::uint32_t at = frame();
  // Sums of fractions such as 1/60 can fall a hair short of a frame's length; without the slack
  // that frame would slip to the next call. The remainder may then be slightly negative, which the
  // next call evens out.
  constexpr double kTickSlack = 1e-9;
  while (at + count < frameCount()) {
    const double next = secondsAt(at + count + 1) - secondsAt(at + count);
    if (owed + kTickSlack < next) break;
    owed -= next;
    ++count;
  }
  due_ = owed;
  for (int i = 0; i < count; ++i)
    if (!stepRecorded(i == count - 1)) break;
}

bool ReplayViewer::show(double seconds) {
  if (!session_->pump()) return false;
  readPlayer(seconds);
  if (left_) return false;
  // Taken after readPlayer, so frames a seek ran undrawn do not count as shown; if no more are
  // due, the redraw below brings up the new position.
  const std::uint32_t before = frame();
  runDueFrames(seconds);
  refreshScreen();
  if (frame() == before) {
    if (camera_ == Camera::Orbit) screen_.orbit->place();
    session_->redraw();
  }
  return true;
}

// Entries whose path begins with the viewer's root name are removed, so the result describes the
// run alone. erase returns the next iterator, which is why the loops advance only when they keep
// an entry.
std::string ReplayViewer::watchedState() {
  nlohmann::json state = nlohmann::json::parse(stateReport(session_->engine()));
  auto viewers = [](const std::string& path) { return path.rfind(Screen::kRootName, 0) == 0; };
  for (auto it = state["texts"].begin(); it != state["texts"].end();)
    it = viewers(it.key()) ? state["texts"].erase(it) : std::next(it);
  auto& visible = state["visible"];
  for (auto it = visible.begin(); it != visible.end();)
    it = viewers(it->get<std::string>()) ? visible.erase(it) : std::next(it);
  return state.dump();
}

void ReplayViewer::refreshScreen() {
  if (!screen_.clock) return;
  const bool playing = playback_ != nullptr;
  screen_.playLabel->text = paused_ ? "PLAY" : "PAUSE";
  for (std::size_t i = 0; i < kSpeeds.size(); ++i)
    screen_.controls[Screen::Speed05 + i]->color = i == speed_ ? kChosen : kUnchosen;
  screen_.controls[Screen::Chase]->color = camera_ == Camera::Chase ? kChosen : kUnchosen;
  screen_.controls[Screen::Orbit]->color = camera_ == Camera::Orbit ? kChosen : kUnchosen;
  screen_.controls[Screen::PlayPause]->color = kUnchosen;
  screen_.controls[Screen::Exit]->color = kExit;
  const double total = playing ? secondsAt(frameCount()) : 0;
  // During a drag the clock and the bar show the time sought, while the run itself stays where it
  // is until the release.
  const double now = dragSeek_ ? *dragSeek_ * total : playing ? secondsAt(frame()) : 0;
  screen_.clock->text = clockText(now) + " / " + clockText(total);
  const float played = total > 0 ? static_cast<float>(now / total) : 0.0f;
  screen_.seekFill->object().getComponent<engine::RectTransform>()->anchorMax = {played, 1.0f};
  std::string status = std::string(speedText(speed())) + "  ·  " + (camera_ == Camera::Chase ? "CHASE" : "ORBIT");
  if (paused_) status = "PAUSED  ·  " + status;
  // Going astray outranks the end of the run, and both replace the speed, camera and pause text.
  if (astray_)
    status = "THIS REPLAY NO LONGER PLAYS AS RECORDED";
  else if (playing && atEnd()) {
    std::string ended = playback_->ended();
    for (char& c : ended) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    status = "END OF THE RUN  ·  " + ended;
  }
  screen_.status->text = status;
}

int watchReplay(const Options& options, std::ostream& out, std::ostream& err) {
  ReplayViewer viewer(options, *options.watch);
  if (options.script) return runViewerScript(viewer, *options.script, out, err);
  if (!viewer.session().windowed()) {
    // Headless without a script: the run to its end, its final state printed.
    if (viewer.refusal()) {
      err << "patrol: cannot play " << options.watch->string() << ": " << *viewer.refusal() << "\n";
      return 2;
    }
    // The top speed runs up to four times as many frames per call and draws only the last, so the
    // end is reached in fewer calls.
    viewer.setSpeed(ReplayViewer::kSpeeds.size() - 1);
    while (!viewer.atEnd() && !viewer.wentAstray())
      if (!viewer.show(Session::kHeadlessFrame)) break;
    out << viewer.watchedState() << std::endl;
    if (viewer.wentAstray()) {
      err << "patrol: " << *viewer.wentAstray() << "\n";
      return 1;
    }
    return 0;
  }
  using Clock = std::chrono::steady_clock;
  // The picture's pace stays at 60 a second whatever the speed chosen, since runDueFrames applies
  // the speed to the recorded frames.
  const double shownFrame = 1.0 / 60;
  while (true) {
    const auto began = Clock::now();
    if (!viewer.show(shownFrame)) break;
    std::this_thread::sleep_until(began + std::chrono::duration<double>(shownFrame));
  }
  return 0;
}

}  // namespace app
