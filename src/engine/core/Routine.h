#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

// What a suspended routine is waiting for.
struct WaitRequest {
  enum class Kind { NextFrame, Scaled, Realtime, EndOfFrame };
  Kind kind = Kind::NextFrame;
  double seconds = 0;
};

// A waiting routine: a C++20 coroutine run by the component that started it.
//   Routine Blink() { while (true) { lamp.setActive(!lamp.activeSelf()); co_await wait(0.5f); } }
// Start with Component::startRoutine; it runs at once up to its first co_await.
class Routine {
 public:
  struct promise_type {
    WaitRequest request;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { destroy(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  // Runs until the next co_await or the end.
  void resume() {
    if (!done()) handle_.resume();
  }
  const WaitRequest& request() const { return handle_.promise().request; }

 private:
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().request = request; }
  void await_resume() const noexcept {}
};

// Waits `seconds` of scaled time (stands still at time scale 0). wait(0) waits one frame.
inline WaitAwaiter wait(float seconds) {
  return {{WaitRequest::Kind::Scaled, static_cast<double>(seconds)}};
}
// Waits `seconds` of unscaled (real) time.
inline WaitAwaiter waitRealtime(float seconds) {
  return {{WaitRequest::Kind::Realtime, static_cast<double>(seconds)}};
}
inline WaitAwaiter nextFrame() { return {{WaitRequest::Kind::NextFrame, 0}}; }
// Resumes after this frame has been rendered.
inline WaitAwaiter endOfFrame() { return {{WaitRequest::Kind::EndOfFrame, 0}}; }

}  // namespace engine
