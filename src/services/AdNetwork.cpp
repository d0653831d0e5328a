/*
 * Simulates an ad network on the service clock: loads answer after a configured delay, and shown
 * ads report impressions and payments through callbacks. Banners may be on screen side by side,
 * while full-screen ads share the single showing_ slot, taken in present() and freed by close().
 * Views and ads point back to the network and pending clock callbacks hold it too, so it has to
 * outlive them.
 */
#include "services/AdNetwork.h"

#include <algorithm>

namespace services {

// These names are also the keys into paidMicros in valueOf() and the first word of each recorded
// impression, so changing one changes the price lookup.
const char* formatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Rectangle: return "rectangle";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "appopen";
  }
  return "banner";
}

const char* testUnitId(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "test/banner";
    case AdFormat::Rectangle: return "test/rectangle";
    case AdFormat::Interstitial: return "test/interstitial";
    case AdFormat::Rewarded: return "test/rewarded";
    case AdFormat::AppOpen: return "test/appopen";
  }
  return "test/banner";
}

AdNetwork::AdNetwork(ServiceClock& clock, const ServicesConfig& config, std::function<bool()> online)
    : clock_(clock), config_(config), online_(std::move(online)) {}

// The first call starts the timer and calls made meanwhile join its waiters. With a 2 s delay,
// calls at 0 s and 1 s both complete at 2 s.
void AdNetwork::initialize(std::function<void()> onComplete) {
  if (initialized_) {
    clock_.post(std::move(onComplete));
    return;
  }
  initWaiters_.push_back(std::move(onComplete));
  if (initializing_) return;
  initializing_ = true;
  clock_.after(config_.ads.initSeconds, [this] {
    initialized_ = true;
    initializing_ = false;
    // The flags are already set and the list is moved out before any waiter runs, so a waiter may
    // call initialize() again without disturbing the loop.
    auto waiters = std::move(initWaiters_);
    initWaiters_.clear();
    for (auto& w : waiters)
      if (w) w();
  });
}

void AdNetwork::scheduleLoad(const std::string& unitId, std::function<void(bool, const char*)> finish) {
  const AdUnitBehaviour& unit = config_.unit(unitId);
  clock_.after(unit.loadSeconds, [this, unitId, fill = unit.fill, finish = std::move(finish)] {
    // Connectivity is judged when the load finishes, not when it was asked for, and an offline
    // failure leaves the fill credit as it was.
    if (!online_()) return finish(false, "Network error: no internet connection");
    // Fill is spread evenly over the loads rather than drawn, so runs repeat exactly.
    double& credit = fillCredit_[unitId];
    credit += fill;
    // A fill of 0.4 builds up 0.4, 0.8, 1.2, so the third load fills and leaves 0.2. The small
    // tolerance absorbs rounding: ten additions of 0.1 end just below 1.
    if (credit + 1e-9 < 1.0) return finish(false, "No fill");
    credit -= 1.0;
    finish(true, nullptr);
  });
}

// The network keeps only a weak reference, so the caller owns the view and has to hold on to it.
// Expired entries are cleared here, which keeps the list from growing with every banner made.
std::shared_ptr<BannerView> AdNetwork::createBannerView(std::string unitId, AdFormat format, BannerPosition position) {
  auto view = std::make_shared<BannerView>();
  view->network_ = this;
  view->self_ = view;
  view->unitId_ = std::move(unitId);
  view->format_ = format == AdFormat::Rectangle ? AdFormat::Rectangle : AdFormat::Banner;
  view->position_ = position;
  std::erase_if(views_, [](auto& w) { return w.expired(); });
  views_.push_back(view);
  return view;
}

void BannerView::load() {
  if (destroyed_) return;
  // Each load outdates the ones before it. After two quick calls the first answer carries serial
  // 1, finds 2 and is dropped, though it has still used its share of the fill credit.
  const std::uint64_t serial = ++loadSerial_;
  loaded_ = false;
  impressionRecorded_ = false;
  network_->scheduleLoad(unitId_, [weak = self_, serial](bool filled, const char* why) {
    auto view = weak.lock();
    if (!view || view->destroyed_ || view->loadSerial_ != serial) return;
    if (filled) {
      view->loaded_ = true;
      if (view->onLoaded) view->onLoaded();
      view->recordImpressionIfSeen();
    } else if (view->onLoadFailed) {
      view->onLoadFailed(AdError{why});
    }
  });
}

void BannerView::show() {
  if (destroyed_) return;
  shown_ = true;
  recordImpressionIfSeen();
}

void BannerView::hide() { shown_ = false; }

void BannerView::destroy() {
  destroyed_ = true;
  shown_ = false;
}

// Called both from show() and when a load fills, since either can come last. The flag makes each
// load count once, however often the banner is hidden and shown again.
void BannerView::recordImpressionIfSeen() {
  if (!onScreen() || impressionRecorded_) return;
  impressionRecorded_ = true;
  network_->recordImpression(format_, unitId_);
  if (onImpression) onImpression();
  if (onPaid) onPaid(network_->valueOf(format_));
}

void AdNetwork::loadFullScreen(AdFormat format, std::string unitId, FullScreenLoaded done) {
  scheduleLoad(unitId, [this, format, unitId, done = std::move(done)](bool filled, const char* why) {
    if (!filled) {
      // The error lives only for the duration of the callback, so `done` must not keep the
      // pointer.
      const AdError error{why};
      return done(nullptr, &error);
    }
    auto ad = std::make_shared<FullScreenAd>();
    ad->network_ = this;
    ad->self_ = ad;
    ad->unitId_ = unitId;
    ad->format_ = format;
    done(ad, nullptr);
  });
}

// The first matching reason is the one reported. used_ is set only after every check has passed,
// so a refused ad can be shown later. The cap restrains interstitials alone, yet closing a
// full-screen ad of any format restarts it.
void FullScreenAd::show(std::function<void()> onRewardEarned) {
  auto self = self_.lock();
  const bool capped = format_ == AdFormat::Interstitial && network_->interstitialCapLeft() > 0;
  const char* why = destroyed_ ? "The ad has been destroyed"
                    : used_    ? "The ad has already been shown"
                    : network_->showing_ ? "Another full-screen ad is on screen"
                    : capped   ? "Frequency cap: too soon after the last full-screen ad"
                               : nullptr;
  if (why) {
    if (onFailedToShow) onFailedToShow(AdError{why});
    return;
  }
  used_ = true;
  network_->present(std::move(self), std::move(onRewardEarned));
}

void AdNetwork::present(std::shared_ptr<FullScreenAd> ad, std::function<void()> onRewardEarned) {
  const bool rewarded = ad->format_ == AdFormat::Rewarded;
  const double length = rewarded ? config_.ads.rewardedSeconds : config_.ads.interstitialSeconds;
  const std::uint64_t serial = ++showSerial_;
  // The slot is taken before any callback runs, so a show() made from inside one is refused.
  showing_ = Showing{ad, std::move(onRewardEarned), clock_.now() + length, false, serial};
  if (pauseApp_) pauseApp_(true);
  if (ad->onOpened) ad->onOpened();
  recordImpression(ad->format_, ad->unitId_);
  if (ad->onImpression) ad->onImpression();
  if (ad->onPaid) ad->onPaid(valueOf(ad->format_));
  if (rewarded)
    clock_.after(length, [this, serial] {
      // The serial keeps the timer of an ad closed early from rewarding the one shown after it.
      if (showing_ && showing_->serial == serial) earnReward();
    });
}

// Reached from the timer and from watchToEnd(); the flag is set before the callback, so the reward
// is given once.
void AdNetwork::earnReward() {
  if (!showing_ || showing_->rewardEarned || showing_->ad->format_ != AdFormat::Rewarded) return;
  showing_->rewardEarned = true;
  showing_->endsAt = clock_.now();
  if (showing_->onRewardEarned) showing_->onRewardEarned();
}

bool AdNetwork::watchToEnd() {
  if (!showing_ || showing_->ad->format_ != AdFormat::Rewarded) return false;
  earnReward();
  return true;
}

// Also ends a rewarded ad early, without its reward. The local pointer keeps the ad alive after
// the slot is emptied, and the slot is empty before onClosed runs, so that callback can already
// show another ad.
bool AdNetwork::close() {
  if (!showing_) return false;
  auto ad = showing_->ad;
  showing_.reset();
  lastFullScreenEnd_ = clock_.now();
  if (pauseApp_) pauseApp_(false);
  if (ad->onClosed) ad->onClosed();
  return true;
}

// With a cap of 30 s and the last ad closed at 100 s, 20 s are left at 110 s and none from 130 s
// on. While an ad is showing the full cap is reported.
double AdNetwork::interstitialCapLeft() const {
  if (showing_) return config_.ads.interstitialCapSeconds;
  if (!lastFullScreenEnd_) return 0;
  return std::max(0.0, *lastFullScreenEnd_ + config_.ads.interstitialCapSeconds - clock_.now());
}

// The time left stops at zero, but the ad remains on screen until close().
std::optional<AdNetwork::Presentation> AdNetwork::presentation() const {
  if (!showing_) return std::nullopt;
  return Presentation{showing_->ad->unitId_, showing_->ad->format_, std::max(0.0, showing_->endsAt - clock_.now()),
                      showing_->rewardEarned};
}

std::vector<std::shared_ptr<const BannerView>> AdNetwork::inlineAdsOnScreen() const {
  std::vector<std::shared_ptr<const BannerView>> out;
  for (auto& w : views_)
    if (auto v = w.lock(); v && v->onScreen()) out.push_back(v);
  return out;
}

AdValue AdNetwork::valueOf(AdFormat format) const {
  auto it = config_.ads.paidMicros.find(formatName(format));
  // A format without a configured price is worth 0.
  return AdValue{it == config_.ads.paidMicros.end() ? 0 : it->second, config_.ads.currencyCode, 1};
}

void AdNetwork::recordImpression(AdFormat format, const std::string& unitId) {
  impressions_.push_back(std::string(formatName(format)) + " " + unitId);
}

}  // namespace services
