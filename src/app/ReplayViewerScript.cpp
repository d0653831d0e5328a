/*
 * Reads viewer commands line by line and carries them out through the viewer's own input and show,
 * so a script goes the same way as a player's keys and mouse. Each command that acts shows one or
 * more frames, and the viewer reacts during those frames. Once show reports that the player left,
 * no further frames are shown and no more lines are read. After the script, a refusal or a run
 * gone astray still decides the exit code.
 */
#include "app/ReplayViewerScript.h"

#include <cmath>
#include <fstream>
#include <iostream>

#include "app/ReplayViewer.h"
#include "app/ScenarioParser.h"
#include "app/StateReport.h"
#include "engine/ui/UiLayout.h"

namespace app {

namespace {

constexpr int kDragSteps = 10;  // shown frames a drag moves over

class ViewerScript {
 public:
  ViewerScript(ReplayViewer& viewer, std::ostream& out) : viewer_(viewer), out_(out) {}

  std::optional<std::string> execute(const std::vector<std::string>& w);
  bool left() const { return left_; }

 private:
  // Stops at the first frame on which the viewer was left and remembers it, so calling it again
  // afterwards does nothing.
  void shown(int frames = 1) {
    for (int i = 0; i < frames && !left_; ++i) left_ = !viewer_.show(Session::kHeadlessFrame);
  }
  // Every pointer change gets a shown frame of its own; a press and release set within one frame
  // could not be seen as two events.
  void pointer(engine::Vec2 at, bool down) {
    viewer_.playerInput().setPointer(0, at, down);
    shown();
  }
  // The whole word has to be a finite number: "", "12px" and "inf" are refused, and so is "1e99",
  // which overflows a float to infinity.
  std::optional<float> number(const std::string& s) const {
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    if (end == s.c_str() || *end || !std::isfinite(v)) return std::nullopt;
    return v;
  }

  ReplayViewer& viewer_;
  std::ostream& out_;
  bool left_ = false;
};

// Needs at least one word in w. A known command with the wrong number of words matches no branch
// and ends as an unknown command.
std::optional<std::string> ViewerScript::execute(const std::vector<std::string>& w) {
  const std::string& cmd = w[0];
  auto args = [&](std::size_t n) { return w.size() == n + 1; };
  if (cmd == "wait" && args(1)) {
    auto seconds = scenarioSeconds(w[1]);
    if (!seconds) return "wait takes seconds from 0 to " + std::to_string(int(kMaxScenarioSeconds));
    // Rounded to whole frames: 0.5 s at 1/60 s a frame shows 30.
    shown(static_cast<int>(std::lround(*seconds / Session::kHeadlessFrame)));
    return std::nullopt;
  }
  if (cmd == "key" && args(2) && (w[1] == "down" || w[1] == "up")) {
    const auto key = engine::keyFromName(w[2]);
    if (!key) return "unknown key '" + w[2] + "'";
    viewer_.playerInput().setKey(*key, w[1] == "down");
    shown();
    return std::nullopt;
  }
  if (cmd == "click" && args(2)) {
    auto x = number(w[1]), y = number(w[2]);
    if (!x || !y) return std::string("click takes a pixel: X Y");
    pointer({*x, *y}, true);
    pointer({*x, *y}, false);
    return std::nullopt;
  }
  if (cmd == "drag" && args(4)) {
    auto x1 = number(w[1]), y1 = number(w[2]), x2 = number(w[3]), y2 = number(w[4]);
    if (!x1 || !y1 || !x2 || !y2) return std::string("drag takes two pixels: X1 Y1 X2 Y2");
    const engine::Vec2 from{*x1, *y1}, to{*x2, *y2};
    pointer(from, true);
    for (int i = 1; i <= kDragSteps; ++i) {
      const engine::Vec2 at = from + (to - from) * (float(i) / kDragSteps);
      // Position and movement are both supplied because the seek bar reads the position and the
      // orbit reads the delta. A drag from x 100 to 200 moves 10 pixels on each of the ten frames.
      viewer_.playerInput().addMouseDelta((to - from) * (1.0f / kDragSteps));
      pointer(at, true);
    }
    pointer(to, false);
    return std::nullopt;
  }
  if (cmd == "tap" && args(1)) {
    const auto& names = content::ReplayViewerScreen::kNames;
    for (std::size_t i = 0; i < names.size(); ++i)
      if (w[1] == names[i]) {
        const engine::Vec2 at = engine::screenRectOf(viewer_.screen().controls[i]->object()).center();
        pointer(at, true);
        pointer(at, false);
        return std::nullopt;
      }
    return "no control " + w[1] + " on the viewer's bar";
  }
  if (cmd == "seek" && args(1)) {
    auto fraction = number(w[1]);
    if (!fraction || *fraction < 0 || *fraction > 1) return std::string("seek takes a fraction from 0 to 1");
    const engine::Rect track = engine::screenRectOf(viewer_.screen().seekTrack->object());
    // At 1 the click lands half a pixel inside the right edge, so it stays on the track: from x
    // 100 and 400 wide, 0.25 gives 200 and 1 gives 499.5.
    const engine::Vec2 at{track.min.x + *fraction * track.width() - (*fraction >= 1 ? 0.5f : 0.0f), track.center().y};
    pointer(at, true);
    pointer(at, false);
    return std::nullopt;
  }
  // A paused run would never get to its end, so pausing stops the wait and is an error. A run gone
  // astray ends it without one here, and runViewerScript reports it at the close.
  if (cmd == "end" && args(0)) {
    while (!left_ && !viewer_.atEnd() && !viewer_.wentAstray() && !viewer_.paused()) shown();
    if (!viewer_.atEnd() && !viewer_.wentAstray()) return std::string("the replay is paused or was left before its end");
    return std::nullopt;
  }
  if (cmd == "state" && args(0)) {
    out_ << viewer_.watchedState() << std::endl;
    return std::nullopt;
  }
  if (cmd == "screenshot" && args(1)) {
    // The request comes before the frame is shown, since it applies to the next one.
    viewer_.session().screenshotNextFrame(w[1]);
    shown();
    return std::nullopt;
  }
  return "unknown viewer command: " + cmd;
}

}  // namespace

int runViewerScript(ReplayViewer& viewer, const std::string& script, std::ostream& out, std::ostream& err) {
  std::ifstream file;
  if (script != "-") {
    file.open(script);
    if (!file) {
      err << "patrol: cannot read the viewer script " << script << "\n";
      return 2;
    }
  }
  std::istream& in = script == "-" ? std::cin : file;
  ViewerScript runner(viewer, out);
  std::string line;
  // n counts blank and comment lines too, so an error names the line as an editor shows it.
  for (long n = 1; !runner.left() && std::getline(in, line); ++n) {
    auto parsed = scenarioWords(n == 1 ? withoutByteOrderMark(line) : line);
    if (auto* why = std::get_if<std::string>(&parsed)) {
      err << "error: " << n << ": " << *why << "\n";
      return 1;
    }
    std::vector<std::string> words;
    for (ScenarioWord& w : std::get<std::vector<ScenarioWord>>(parsed)) words.push_back(std::move(w.text));
    if (words.empty()) continue;
    if (auto error = runner.execute(words)) {
      // Flushed so that states already printed come out before the error.
      out.flush();
      err << "error: " << n << ": " << *error << "\n";
      return 1;
    }
  }
  if (viewer.refusal()) {
    err << "patrol: the replay cannot be played: " << *viewer.refusal() << "\n";
    return 2;
  }
  if (viewer.wentAstray()) {
    err << "patrol: " << *viewer.wentAstray() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace app
