#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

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

  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

 private:
  std::optional<int> memoryOverride_;
  bool online_ = true;
  bool focused_ = true;
  bool launchUrls_ = false;
  bool quitRequested_ = false;
  int targetFrameRate_ = -1;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;  // -1: the platform's default
  std::vector<std::string> openedUrls_;
};

// True for a well-formed https address with no spaces or control characters.
bool isSafeHttpsUrl(std::string_view url);

}  // namespace engine
