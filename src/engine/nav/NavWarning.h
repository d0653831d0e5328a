#pragma once
#include <string_view>

namespace engine {

// Warns through the running engine's log; silent when no engine exists (tools, benchmarks).
void navWarning(std::string_view line);

}  // namespace engine
