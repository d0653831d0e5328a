/*
 * Copies the state of the ad and consent services to the screen on each late update, and passes
 * button clicks back to them. A click changes nothing here directly; the display follows when the
 * services' state is next read. References are tested before use, so unset ones are skipped.
 */
#include "game/ads/AdScreen.h"

#include <cmath>

#include "services/Services.h"

namespace game {

namespace {
void show(const engine::Ref<engine::SceneObject>& o, bool shown) {
  // Runs every frame, so setActive is called only on a real change.
  if (o && o->activeSelf() != shown) o->setActive(shown);
}
void setText(const engine::Ref<engine::Text>& t, const std::string& value) {
  if (t) t->text = value;
}
void enable(const engine::Ref<engine::Canvas>& c, bool on) {
  if (c && c->enabled() != on) c->setEnabled(on);
}
const char* kindTitle(services::AdFormat f) {
  switch (f) {
    case services::AdFormat::Interstitial: return "Interstitial ad";
    case services::AdFormat::Rewarded: return "Rewarded video";
    case services::AdFormat::AppOpen: return "App-open ad";
    default: return "Ad";
  }
}
}  // namespace

void AdScreen::onStart() {
  auto& s = services::Services::of(engine());
  // The handlers end with this component, but they hold the services by reference, so those must
  // outlive it.
  if (fullScreenClose) fullScreenClose->onClick.add(*this, [&s] { s.ads().close(); });
  if (consentAccept) consentAccept->onClick.add(*this, [&s] { s.consent().accept(); });
  if (consentRefuse) consentRefuse->onClick.add(*this, [&s] { s.consent().refuse(); });
}

void AdScreen::onLateUpdate() {
  showInline();
  showFullScreen();
  enable(consentForm, services::Services::of(engine()).consent().formVisible());
}

void AdScreen::showInline() {
  // Starting from false hides the panel of an ad that has left the list. If two ads share a slot,
  // the later one's unit id shows.
  bool banner = false, topRight = false, center = false;
  for (auto& view : services::Services::of(engine()).ads().inlineAdsOnScreen()) {
    if (view->format() == services::AdFormat::Banner) {
      banner = true;
      setText(bannerUnit, "Test ad  " + view->unitId());
    } else if (view->position() == services::BannerPosition::TopRight) {
      topRight = true;
      setText(rectangleTopRightUnit, view->unitId());
    } else {
      center = true;
      setText(rectangleCenterUnit, view->unitId());
    }
  }
  show(bannerStrip, banner);
  show(rectangleTopRight, topRight);
  show(rectangleCenter, center);
}

void AdScreen::showFullScreen() {
  const auto p = services::Services::of(engine()).ads().presentation();
  enable(fullScreen, p.has_value());
  // With nothing presented the canvas is off, and the texts keep their old values unseen.
  if (!p) return;
  setText(fullScreenKind, std::string("Test ad · ") + kindTitle(p->format));
  setText(fullScreenUnit, p->unitId);
  // Rounded up, so 0.2 s still reads 1 and 0 appears only when the time is over.
  const int left = int(std::ceil(p->secondsLeft));
  if (p->format == services::AdFormat::Rewarded)
    setText(fullScreenCountdown, p->rewardEarned ? "Reward earned" : "Reward in " + std::to_string(left) + " s");
  else
    setText(fullScreenCountdown, left > 0 ? "Ad ends in " + std::to_string(left) + " s" : "");
  setText(fullScreenCloseLabel, p->format == services::AdFormat::Rewarded && !p->rewardEarned ? "Skip" : "Close");
}

}  // namespace game
