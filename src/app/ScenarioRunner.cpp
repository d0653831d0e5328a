/*
 * Reads a script line by line and carries out each command on the session, until a line fails, a
 * line quits, a stop signal arrives or the script ends. run() splits a line into words and hands
 * execute() both the words and the raw text, because arguments that may hold blanks are cut from
 * the raw text. Methods returning an optional string give an error text, or nullopt for success;
 * quitting travels apart from that, in Outcome. Game time passes only in the commands that go
 * through advanceFrames().
 */
#include "app/ScenarioRunner.h"

#include <cmath>

#include "app/ScenarioParser.h"
#include "app/ReplayWatching.h"
#include "app/ServiceCommands.h"
#include "app/StateReport.h"
#include "app/StopSignals.h"
#include "engine/core/Operations.h"
#include "game/level/Autopilot.h"
#include "game/replay/ReplayRecorder.h"

namespace app {

int ScenarioRunner::run(std::istream& script) {
  std::string line;
  // Blank and comment lines are counted too, as `continue` still increments, so the number in an
  // error is the line's place in the script.
  for (long number = 1; std::getline(script, line); ++number) {
    const std::string text(number == 1 ? withoutByteOrderMark(line) : line);
    auto parsed = scenarioWords(text);
    std::optional<std::string> error;
    Outcome outcome = Outcome::Continue;
    if (auto* why = std::get_if<std::string>(&parsed)) {
      error = *why;
    } else {
      std::vector<std::string> words;
      for (ScenarioWord& w : std::get<std::vector<ScenarioWord>>(parsed)) words.push_back(std::move(w.text));
      // execute() reads w[0], so a line without words must not reach it.
      if (words.empty()) continue;
      error = execute(words, text, outcome);
    }
    if (error) {
      // Flushed first so that the output of earlier commands is not overtaken by the error text.
      out_.flush();
      err_ << "error: " << number << ": " << *error << "\n";
      return 1;
    }
    if (outcome == Outcome::Quit) return 0;
    // A signal that cuts a `wait` short comes back from execute() as success, so it is looked for
    // here. The exit code follows the shell convention: SIGINT is 2 and gives 130.
    if (const int signal = stopSignal()) {
      out_.flush();
      err_ << "stopped by signal " << signal << " at line " << number << "\n";
      return 128 + signal;
    }
  }
  // getline() also fails at the normal end of the script; bad() is set only when the reading
  // itself broke.
  if (script.bad()) {
    out_.flush();
    err_ << "error: the scenario cannot be read\n";
    return 1;
  }
  return 0;
}

// When step() returns false the remaining frames are dropped, but this is no error: the result is
// nullopt either way.
std::optional<std::string> ScenarioRunner::advanceFrames(long frames) {
  for (long i = 0; i < frames; ++i) {
    if (!session_.step(Session::kHeadlessFrame)) break;
    if (watching_) {
      out_.flush();  // the viewer writes to the same output
      watching_->openAsked(session_);
    }
  }
  return std::nullopt;
}

std::optional<std::string> ScenarioRunner::execute(const std::vector<std::string>& w, const std::string& text,
                                                   Outcome& outcome) {
  const std::string& cmd = w[0];
  // w[0] is the command itself, so n arguments make n + 1 words.
  auto arity = [&](std::size_t n) -> std::optional<std::string> {
    if (w.size() != n + 1) return cmd + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
    return std::nullopt;
  };
  if (cmd == "wait") {
    if (auto e = arity(1)) return e;
    auto s = scenarioSeconds(w[1]);
    if (!s) return "bad number of seconds '" + w[1] + "' (0 to " + std::to_string(long(kMaxScenarioSeconds)) + ")";
    // Rounded to the nearest whole frame: 0.5 s is 30 frames, 0.01 s (0.6 of a frame) is 1, and
    // 0.005 s (0.3) is none.
    return advanceFrames(std::lround(*s / Session::kHeadlessFrame));
  }
  if (cmd == "frames") {
    if (auto e = arity(1)) return e;
    auto n = scenarioFrames(w[1]);
    if (!n) return "bad frame count '" + w[1] + "' (0 to " + std::to_string(kMaxScenarioFrames) + ")";
    return advanceFrames(*n);
  }
  if (cmd == "tap" || cmd == "hold" || cmd == "release") {
    if (w.size() < 2) return cmd + " needs an object path";
    // The whole rest of the line is the path, so a path with blanks works here without quotes.
    const std::string path = scenarioRest(text, 1);
    // The recorder hears of the action only after it succeeded, so a refused tap leaves no event
    // in the recording.
    if (auto error = session_.useControl(cmd, path)) return error;
    if (game::ReplayRecorder* recorder = game::ReplayRecorder::instance.get()) {
      using Action = game::ReplayEvent::ControlAction;
      recorder->noteControl(cmd == "tap" ? Action::Tap : cmd == "hold" ? Action::Hold : Action::Release, path);
    }
    return std::nullopt;
  }
  if (cmd == "key") {
    if (auto e = arity(2)) return e;
    if (w[1] != "down" && w[1] != "up") return "key takes down or up, not '" + w[1] + "'";
    return session_.setKey(w[2], w[1] == "down");
  }
  if (cmd == "network") {
    if (auto e = arity(1)) return e;
    if (w[1] != "online" && w[1] != "offline") return "network takes online or offline, not '" + w[1] + "'";
    session_.engine().device().setOnline(w[1] == "online");
    return std::nullopt;
  }
  if (cmd == "autopilot") {
    if (auto e = arity(1)) return e;
    if (w[1] != "on" && w[1] != "off") return "autopilot takes on or off, not '" + w[1] + "'";
    auto* pilot = session_.engine().scenes().findObjectOfType<game::Autopilot>();
    if (!pilot) return "this scene has no autopilot";
    pilot->setEnabled(w[1] == "on");
    if (game::ReplayRecorder* recorder = game::ReplayRecorder::instance.get()) recorder->noteAutopilot(w[1] == "on");
    return std::nullopt;
  }
  if (cmd == "focus") {
    if (auto e = arity(1)) return e;
    if (w[1] != "lost" && w[1] != "gained") return "focus takes lost or gained, not '" + w[1] + "'";
    session_.engine().device().setFocused(w[1] == "gained");
    return std::nullopt;
  }
  if (cmd == "call") return callOperation(w, text);
  // Two levels of optional: an empty outer one means the command is not a service command and the
  // search goes on below; otherwise the inner one is the final result.
  if (auto serviceOutcome = runServiceCommand(session_, w)) return *serviceOutcome;
  if (cmd == "state") {
    if (auto e = arity(0)) return e;
    // endl flushes, so a program reading the output gets each report at once.
    out_ << stateReport(session_.engine()) << std::endl;
    return std::nullopt;
  }
  if (cmd == "quit") {
    if (auto e = arity(0)) return e;
    outcome = Outcome::Quit;
    return std::nullopt;
  }
  return "unknown command '" + cmd + "'";
}

// PATH, COMPONENT and OPERATION are single words, so here a path with blanks needs quotes, unlike
// in `tap`. Only ARG may run on to the end of the line.
std::optional<std::string> ScenarioRunner::callOperation(const std::vector<std::string>& w, const std::string& text) {
  if (w.size() < 4) return "call needs PATH COMPONENT OPERATION [ARG]";
  engine::SceneObject* object = session_.engine().scenes().findByPath(w[1]);
  if (!object) return "no object at " + w[1];
  engine::Component* target = nullptr;
  // The loop does not stop at a match, so of several components with the same type name the last
  // one is used.
  for (auto& c : object->components())
    if (c->typeName() == w[2]) target = c.get();
  if (!target) return w[1] + " has no component " + w[2];
  engine::OperationTable ops;
  target->exposeOperations(ops);
  // Stays empty when the line ends after OPERATION, which lets the operation tell a missing
  // argument from a given one.
  std::optional<std::string> arg;
  if (w.size() > 4) arg = scenarioRest(text, 4);
  if (auto error = ops.call(w[3], arg)) return w[2] + ": " + *error;
  return std::nullopt;
}

}  // namespace app
