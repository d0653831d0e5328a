#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ServiceClock.h"
#include "services/ServicesConfig.h"

namespace services {

enum class AdFormat { Banner, Rectangle, Interstitial, Rewarded, AppOpen };
// "banner", "rectangle", "interstitial", "rewarded", "appopen".
const char* formatName(AdFormat format);

// The unit ids the network publishes for testing, one per format (rectangles share the
// banner's in the game's test mode).
const char* testUnitId(AdFormat format);

enum class BannerPosition { Bottom, TopRight, Center };

// What one impression earned.
struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode;
  int precision = 0;  // 0 unknown, 1 estimated, 2 publisher provided, 3 precise
};

struct AdError {
  std::string message;
};

class AdNetwork;

// An inline ad view (adaptive banner or medium rectangle). Created hidden; it is on screen
// only while shown and loaded. Handlers are raised on the main thread.
class BannerView {
 public:
  std::function<void()> onLoaded;
  std::function<void(const AdError&)> onLoadFailed;
  std::function<void()> onImpression;
  std::function<void(const AdValue&)> onPaid;

  const std::string& unitId() const { return unitId_; }
  AdFormat format() const { return format_; }
  BannerPosition position() const { return position_; }

  // A new request: a load still under way is dropped.
  void load();
  void show();
  void hide();
  void destroy();
  bool loaded() const { return loaded_; }
  bool onScreen() const { return shown_ && loaded_ && !destroyed_; }

 private:
  friend class AdNetwork;
  void loadFinished(bool filled);
  void recordImpressionIfSeen();

  AdNetwork* network_ = nullptr;
  std::weak_ptr<BannerView> self_;
  std::string unitId_;
  AdFormat format_ = AdFormat::Banner;
  BannerPosition position_ = BannerPosition::Bottom;
  std::uint64_t loadSerial_ = 0;
  bool loaded_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
  bool impressionRecorded_ = false;
};

// A loaded full-screen ad (interstitial, rewarded video or app-open ad). Each one can be shown
// once. While it is up the app is paused, as a phone pauses an app under another activity.
class FullScreenAd {
 public:
  std::function<void()> onOpened;
  std::function<void()> onClosed;
  std::function<void(const AdError&)> onFailedToShow;
  std::function<void()> onImpression;
  std::function<void(const AdValue&)> onPaid;

  const std::string& unitId() const { return unitId_; }
  AdFormat format() const { return format_; }
  // `onRewardEarned` (rewarded videos) is raised when the video has played to its end.
  void show(std::function<void()> onRewardEarned = {});
  void destroy() { destroyed_ = true; }

 private:
  friend class AdNetwork;
  AdNetwork* network_ = nullptr;
  std::weak_ptr<FullScreenAd> self_;
  std::string unitId_;
  AdFormat format_ = AdFormat::Interstitial;
  bool used_ = false;
  bool destroyed_ = false;
};

// The simulated ad network: fill, load latency and failures per unit from the config, paid
// events with every impression, test creatives on screen that the player closes.
class AdNetwork {
 public:
  using FullScreenLoaded = std::function<void(std::shared_ptr<FullScreenAd>, const AdError*)>;

  AdNetwork(ServiceClock& clock, const ServicesConfig& config, std::function<bool()> online);

  void initialize(std::function<void()> onComplete);
  bool initialized() const { return initialized_; }

  std::shared_ptr<BannerView> createBannerView(std::string unitId, AdFormat format, BannerPosition position);
  void loadFullScreen(AdFormat format, std::string unitId, FullScreenLoaded done);

  // The platform pauses the app (true) while a full-screen ad covers it and resumes it (false).
  void setAppPauseHandler(std::function<void(bool)> handler) { pauseApp_ = std::move(handler); }

  // --- what is on screen ---
  std::vector<std::shared_ptr<const BannerView>> inlineAdsOnScreen() const;
  struct Presentation {
    std::string unitId;
    AdFormat format = AdFormat::Interstitial;
    double secondsLeft = 0;    // of the creative's countdown (the video, for rewarded ads)
    bool rewardEarned = false;  // rewarded: the video has played to its end
  };
  std::optional<Presentation> presentation() const;

  // --- the player, on a full-screen ad ---
  // Closes it. A rewarded video closed before its end pays nothing. False when none is up.
  bool close();
  // Rewarded: the video plays to its end now (the reward is earned); the ad stays up until
  // closed. False when no rewarded video is up.
  bool watchToEnd();

  // Seconds until the frequency cap lets an interstitial on screen again: 0 when it may show
  // now (no full-screen ad yet, or the cap's time since the last one has passed).
  double interstitialCapLeft() const;

  // Impressions so far, oldest first: "<format> <unit id>".
  const std::vector<std::string>& impressions() const { return impressions_; }

 private:
  friend class BannerView;
  friend class FullScreenAd;
  struct Showing {
    std::shared_ptr<FullScreenAd> ad;
    std::function<void()> onRewardEarned;
    double endsAt = 0;
    bool rewardEarned = false;
    std::uint64_t serial = 0;
  };

  // Decides one load of `unitId` after its latency; `finish(filled)` runs on the main thread.
  void scheduleLoad(const std::string& unitId, std::function<void(bool filled, const char* why)> finish);
  void present(std::shared_ptr<FullScreenAd> ad, std::function<void()> onRewardEarned);
  void earnReward();
  AdValue valueOf(AdFormat format) const;
  void recordImpression(AdFormat format, const std::string& unitId);

  ServiceClock& clock_;
  const ServicesConfig& config_;
  std::function<bool()> online_;
  std::function<void(bool)> pauseApp_;
  std::map<std::string, double> fillCredit_;
  std::vector<std::weak_ptr<BannerView>> views_;
  std::optional<Showing> showing_;
  std::uint64_t showSerial_ = 0;
  std::optional<double> lastFullScreenEnd_;  // clock time the last full-screen ad closed
  std::vector<std::string> impressions_;
  bool initialized_ = false;
  bool initializing_ = false;
  std::vector<std::function<void()>> initWaiters_;
};

}  // namespace services
