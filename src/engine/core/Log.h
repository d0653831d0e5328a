#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The debug log. Debug lines obey the on/off switch (the game sets it); warnings always go out.
// On standard error, debug lines appear only in a verbose run (the player asked for them);
// a sink set by a test receives every line that passes the switch.
class Log {
 public:
  using Sink = std::function<void(std::string_view level, std::string_view line)>;

  bool debugEnabled() const { return debugEnabled_; }
  void setDebugEnabled(bool on) { debugEnabled_ = on; }
  bool verbose() const { return verbose_; }
  void setVerbose(bool on) { verbose_ = on; }
  void debug(std::string_view line);
  void warn(std::string_view line);
  // Replaces stderr as the destination (tests capture lines this way).
  void setSink(Sink sink) { sink_ = std::move(sink); }

 private:
  void emit(std::string_view level, std::string_view line);
  bool debugEnabled_ = true;
  bool verbose_ = false;
  Sink sink_;
};

}  // namespace engine
