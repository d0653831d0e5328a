#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

// How the game's window is shown. `width` x `height` is the window's size when it does not
// fill the screen.
struct DisplayMode {
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool vsync = true;
  bool operator==(const DisplayMode&) const = default;
};

// Facts about the machine and the few things the game may ask of it.
class Device {
 public:
  // System memory in MB, from the OS unless overridden.
  int systemMemoryMB() const;
  void overrideSystemMemoryMB(std::optional<int> mb) { memoryOverride_ = mb; }

  // Simulated: online unless switched off.
  Reachability reachability() const { return online_ ? Reachability::ViaLocalArea : Reachability::NotReachable; }
  bool online() const { return online_; }
  void setOnline(bool online) { online_ = online; }
  // Whether the game's window has the keyboard focus (always, without a window).
  bool focused() const { return focused_; }
  void setFocused(bool focused) { focused_ = focused; }

  // Opens an https address in the user's browser without a shell. Anything else is refused.
  // Returns false when refused. With launching off (headless, tests) it only records.
  bool openUrl(std::string_view url);
  void setLaunchUrls(bool launch) { launchUrls_ = launch; }
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Size of the drawable area in pixels (the window, or 1280 x 720 headless).
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void setScreenSize(int w, int h) { screenWidth_ = w; screenHeight_ = h; }

  // The window's mode. A request is applied by the windowed platform at its next frame;
  // without a window it is only kept. setDisplayMode reports what the platform did on its own
  // (opening, the fullscreen key) without asking for anything.
  const DisplayMode& displayMode() const { return display_; }
  void requestDisplayMode(const DisplayMode& mode) {
    display_ = mode;
    ++displayRequests_;
  }
  void setDisplayMode(const DisplayMode& mode) { display_ = mode; }
  // Counts the requests, so the platform can tell a new one.
  std::uint64_t displayRequests() const { return displayRequests_; }

  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

 private:
  std::optional<int> memoryOverride_;
  bool online_ = true;
  bool focused_ = true;
  bool launchUrls_ = false;
  bool quitRequested_ = false;
  int targetFrameRate_ = -1;
  DisplayMode display_;
  std::uint64_t displayRequests_ = 0;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;  // -1: the platform's default
  std::vector<std::string> openedUrls_;
};

// True for a well-formed https address with no spaces or control characters.
bool isSafeHttpsUrl(std::string_view url);

}  // namespace engine
