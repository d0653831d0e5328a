#pragma once
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Session.h"

namespace app {

class ReplayWatching;

// Runs a scenario: one command a line, '#' starts a comment, "quotes" hold a word with blanks
// (ScenarioParser.h). The first bad line stops the run with "error: LINE: WHY" on `err` and
// exit code 1.
class ScenarioRunner {
 public:
  // With `watching`, a result panel's WATCH REPLAY opens the viewer between frames.
  ScenarioRunner(Session& session, std::ostream& out, std::ostream& err, ReplayWatching* watching = nullptr)
      : session_(session), out_(out), err_(err), watching_(watching) {}

  int run(std::istream& script);

 private:
  enum class Outcome { Continue, Quit };
  // Returns an error text, or the outcome.
  std::optional<std::string> execute(const std::vector<std::string>& words, const std::string& rest,
                                     Outcome& outcome);
  std::optional<std::string> advanceFrames(long frames);
  std::optional<std::string> callOperation(const std::vector<std::string>& words, const std::string& rest);

  Session& session_;
  std::ostream& out_;
  std::ostream& err_;
  ReplayWatching* watching_;
};

}  // namespace app
