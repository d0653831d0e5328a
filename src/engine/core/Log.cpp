/*
 * Filters debug lines, then hands each line to the sink or, without one, to stderr.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

void Log::debug(std::string_view line) {
  if (!debugEnabled_) return;
  if (sink_ || verbose_) emit("debug", line);
}

void Log::warn(std::string_view line) { emit("warning", line); }

void Log::emit(std::string_view level, std::string_view line) {
  if (sink_) {
    sink_(level, line);
    return;
  }
  // The lengths are passed because a string_view need not end in a null.
  std::fprintf(stderr, "[%.*s] %.*s\n", int(level.size()), level.data(), int(line.size()), line.data());
}

}  // namespace engine
