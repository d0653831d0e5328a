// Any bytes as a scenario line: the parser returns words or an error, never reads out of the
// line, and its number readers accept only what they promise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/ScenarioParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  const std::string_view text = app::withoutByteOrderMark(line);
  auto parsed = app::scenarioWords(text);
  if (auto* words = std::get_if<std::vector<app::ScenarioWord>>(&parsed)) {
    for (const auto& w : *words)
      if (w.begin > w.end || w.end > text.size()) std::abort();
    for (std::size_t i = 0; i <= words->size(); ++i) (void)app::scenarioRest(text, i);
    for (const auto& w : *words) {
      if (auto s = app::scenarioSeconds(w.text); s && !(*s >= 0 && *s <= app::kMaxScenarioSeconds)) std::abort();
      if (auto n = app::scenarioFrames(w.text); n && !(*n >= 0 && *n <= app::kMaxScenarioFrames)) std::abort();
    }
  }
  return 0;
}
