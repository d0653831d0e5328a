#pragma once
// The words of a scenario line. Blanks separate words; "double quotes" keep a word with
// blanks in it (an object named "Patrol Sedan"), with \" and \\ inside; a # outside quotes
// starts a comment.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app {

// Longest `wait` (and the frames of one `frames`): an hour of game time is more than any test
// or demo needs, and a typo cannot keep a run going for days.
inline constexpr double kMaxScenarioSeconds = 3600.0;
inline constexpr long kMaxScenarioFrames = 3600L * 60;

struct ScenarioWord {
  std::string text;    // unquoted
  std::size_t begin;   // where it starts in the line, its quote included
  std::size_t end;     // one past its last character
};

// The words of `line`, or an error text (an unclosed quote).
std::variant<std::vector<ScenarioWord>, std::string> scenarioWords(std::string_view line);
// The line's text after its first `words` words, blanks trimmed: a string argument may hold
// blanks. One quoted word is given unquoted.
std::string scenarioRest(std::string_view line, std::size_t words);
// The first line of a file may start with a UTF-8 byte-order mark; it is not part of the text.
std::string_view withoutByteOrderMark(std::string_view line);

// Seconds for `wait`: finite, 0..kMaxScenarioSeconds.
std::optional<double> scenarioSeconds(const std::string& s);
// A frame count for `frames`: a whole number 0..kMaxScenarioFrames.
std::optional<long> scenarioFrames(const std::string& s);

}  // namespace app
