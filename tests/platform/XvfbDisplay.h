#pragma once
#include <sys/types.h>

// A display for window tests: $DISPLAY when set, else a private Xvfb started on a free display
// number and stopped again when this goes.
class XvfbDisplay {
 public:
  // The one display of this test process, made on first use.
  static XvfbDisplay& shared();

  XvfbDisplay();
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool available() const { return available_; }

 private:
  pid_t server_ = -1;
  bool available_ = false;
};
