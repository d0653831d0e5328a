#include "app/ScenarioRunner.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "app/StateReport.h"
#include "engine/core/Operations.h"
#include "game/level/Autopilot.h"

namespace app {

namespace {

constexpr double kMaxWaitSeconds = 24 * 3600;

std::optional<double> parseSeconds(const std::string& s) {
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(s.c_str(), &end);
  if (s.empty() || *end != '\0' || errno != 0 || !std::isfinite(v) || v < 0 || v > kMaxWaitSeconds)
    return std::nullopt;
  return v;
}

std::optional<long> parseCount(const std::string& s) {
  long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || v < 0 || v > long(kMaxWaitSeconds * 60)) return std::nullopt;
  return v;
}

std::string stripComment(const std::string& line) {
  const auto hash = line.find('#');
  return hash == std::string::npos ? line : line.substr(0, hash);
}

}  // namespace

std::vector<std::string> splitWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::string textAfterWords(const std::string& line, std::size_t words) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < words; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return {};
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return {};
  }
  pos = line.find_first_not_of(" \t", pos);
  if (pos == std::string::npos) return {};
  const auto end = line.find_last_not_of(" \t\r");
  return line.substr(pos, end - pos + 1);
}

int ScenarioRunner::run(std::istream& script) {
  std::string line;
  for (long number = 1; std::getline(script, line); ++number) {
    const std::string text = stripComment(line);
    const auto words = splitWords(text);
    if (words.empty()) continue;
    Outcome outcome = Outcome::Continue;
    if (auto error = execute(words, text, outcome)) {
      out_.flush();
      err_ << "error: " << number << ": " << *error << "\n";
      return 1;
    }
    if (outcome == Outcome::Quit) return 0;
  }
  return 0;
}

std::optional<std::string> ScenarioRunner::advanceFrames(long frames) {
  for (long i = 0; i < frames; ++i)
    if (!session_.step(Session::kHeadlessFrame)) break;
  return std::nullopt;
}

std::optional<std::string> ScenarioRunner::execute(const std::vector<std::string>& w, const std::string& text,
                                                   Outcome& outcome) {
  const std::string& cmd = w[0];
  auto arity = [&](std::size_t n) -> std::optional<std::string> {
    if (w.size() != n + 1) return cmd + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
    return std::nullopt;
  };
  if (cmd == "wait") {
    if (auto e = arity(1)) return e;
    auto s = parseSeconds(w[1]);
    if (!s) return "bad number of seconds '" + w[1] + "'";
    return advanceFrames(std::lround(*s / Session::kHeadlessFrame));
  }
  if (cmd == "frames") {
    if (auto e = arity(1)) return e;
    auto n = parseCount(w[1]);
    if (!n) return "bad frame count '" + w[1] + "'";
    return advanceFrames(*n);
  }
  if (cmd == "tap" || cmd == "hold" || cmd == "release") {
    if (w.size() < 2) return cmd + " needs an object path";
    return session_.useControl(cmd, textAfterWords(text, 1));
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
    return std::nullopt;
  }
  if (cmd == "focus") {
    if (auto e = arity(1)) return e;
    if (w[1] != "lost" && w[1] != "gained") return "focus takes lost or gained, not '" + w[1] + "'";
    session_.engine().device().setFocused(w[1] == "gained");
    return std::nullopt;
  }
  if (cmd == "call") return callOperation(w, text);
  if (cmd == "state") {
    if (auto e = arity(0)) return e;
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

std::optional<std::string> ScenarioRunner::callOperation(const std::vector<std::string>& w, const std::string& text) {
  if (w.size() < 4) return "call needs PATH COMPONENT OPERATION [ARG]";
  engine::SceneObject* object = session_.engine().scenes().findByPath(w[1]);
  if (!object) return "no object at " + w[1];
  engine::Component* target = nullptr;
  for (auto& c : object->components())
    if (c->typeName() == w[2]) target = c.get();
  if (!target) return w[1] + " has no component " + w[2];
  engine::OperationTable ops;
  target->exposeOperations(ops);
  std::optional<std::string> arg;
  if (w.size() > 4) arg = textAfterWords(text, 4);
  if (auto error = ops.call(w[3], arg)) return w[2] + ": " + *error;
  return std::nullopt;
}

}  // namespace app
