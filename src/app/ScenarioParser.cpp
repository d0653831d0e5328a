/*
 * Splits scenario lines into words and reads the numbers in them, refusing bad input through the
 * return value instead of throwing. Words carry their place in the line, which lets scenarioRest
 * cut out the original text.
 */
#include "app/ScenarioParser.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// An empty or comment-only line gives an empty list. A # also ends an unquoted word, so ab#c
// yields "ab".
std::variant<std::vector<ScenarioWord>, std::string> scenarioWords(std::string_view line) {
  std::vector<ScenarioWord> words;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i >= line.size() || line[i] == '#') return words;
    ScenarioWord word{{}, i, i};
    if (line[i] == '"') {
      for (++i;; ++i) {
        if (i >= line.size()) return std::string("a quote is not closed");
        if (line[i] == '"') break;
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
        word.text += line[i];
      }
      ++i;
      if (i < line.size() && !blank(line[i]) && line[i] != '#') return std::string("a quoted word runs into the next");
    } else {
      for (; i < line.size() && !blank(line[i]) && line[i] != '#'; ++i) word.text += line[i];
    }
    word.end = i;
    words.push_back(std::move(word));
  }
}

// For `say hello  world # x` with words 1 the result is "hello  world", both blanks kept and the
// comment left out. A single remaining word comes back without its quotes.
std::string scenarioRest(std::string_view line, std::size_t words) {
  auto parsed = scenarioWords(line);
  const auto* all = std::get_if<std::vector<ScenarioWord>>(&parsed);
  if (!all || all->size() <= words) return {};
  if (all->size() == words + 1) return (*all)[words].text;
  // Several words: the text as written, so blanks inside it stay.
  const std::size_t begin = (*all)[words].begin;
  return std::string(line.substr(begin, all->back().end - begin));
}

std::string_view withoutByteOrderMark(std::string_view line) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return line.substr(0, kMark.size()) == kMark ? line.substr(kMark.size()) : line;
}

std::optional<double> scenarioSeconds(const std::string& s) {
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(s.c_str(), &end);
  // "5s" fails on the leftover text and "1e999" on the range error.
  if (s.empty() || *end != '\0' || errno != 0 || !std::isfinite(v) || v < 0 || v > kMaxScenarioSeconds)
    return std::nullopt;
  return v;
}

std::optional<long> scenarioFrames(const std::string& s) {
  long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole string must be digits within range: "12x" and "-1" are refused.
  if (ec != std::errc() || p != s.data() + s.size() || v < 0 || v > kMaxScenarioFrames) return std::nullopt;
  return v;
}

}  // namespace app
