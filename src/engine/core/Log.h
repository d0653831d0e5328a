#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The debug log. Debug lines obey the on/off switch; warnings always go out.
class Log {
 public:
  using Sink = std::function<void(std::string_view level, std::string_view line)>;

  bool debugEnabled() const { return debugEnabled_; }
  void setDebugEnabled(bool on) { debugEnabled_ = on; }
  void debug(std::string_view line);
  void warn(std::string_view line);
  // Replaces stderr as the destination (tests capture lines this way).
  void setSink(Sink sink) { sink_ = std::move(sink); }

 private:
  void emit(std::string_view level, std::string_view line);
  bool debugEnabled_ = true;
  Sink sink_;
};

}  // namespace engine
