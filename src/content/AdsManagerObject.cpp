// The ads manager as the splash scene carries it: its ad units from the build settings, the
// two remote-configuration clients, and the screens ads draw on (banner strip, rectangles,
// loading overlay, no-internet notice, full-screen test creative, consent form). They are
// children of the manager's object, so they survive every scene load with it.

#include "content/Scenes.h"
#include "content/UiKit.h"
#include "content/city/DataFiles.h"
#include "content/menu/BuildSettings.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/ads/AdScreen.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/ApplyRemoteConfigSettings.h"
#include "game/analytics/RemoteConfigScript.h"

namespace content {

namespace {

using engine::Color;

constexpr Color kCard{0.1f, 0.13f, 0.24f, 1};
constexpr Color kCardEdge{0.95f, 0.6f, 0.15f, 1};
// Pale fill and dark ink shared by the banner, the rectangles and the full-screen creative, so a
// test ad looks alike wherever it is drawn.
constexpr Color kAdFill{0.95f, 0.93f, 0.82f, 1};
constexpr Color kAdInk{0.2f, 0.2f, 0.22f, 1};

// Unit ids are build settings; a missing or unusable file leaves the manager without units
// (no ads).
void configureUnits(game::AdsManager& ads) {
  // The ids are appended in the order loadAdUnits returns them, so this runs once per manager: a
  // second call would list each unit twice.
  const menu::AdUnitIds units = menu::loadAdUnits(dataFile("build-settings.json"));
  for (auto& id : units.banners) ads.bannerReferences.push_back({nullptr, id, false});
  for (auto& id : units.rectangles) ads.rectBannerReference.push_back({nullptr, id, false});
  ads.tempBanner.rectBannerID = units.temporaryRectangle;
  for (auto& id : units.interstitials) ads.interstitialReferences.push_back({nullptr, id});
  ads.rewardedVideoAdID = units.rewarded;
  ads.appOpenId = units.appOpen;
  ads.isShowTestAds = units.testAds;
}

// Unlike ui::canvas, this hangs the canvas under a parent object instead of the scene and leaves
// screenMatch at the engine's default. With `input` false no raycaster is added. The sort orders
// passed below rise from 50 to 90 in steps of 10, so the inline ads lie lowest and the consent
// form covers the other ad screens.
engine::SceneObject& childCanvas(engine::SceneObject& parent, std::string name, int sortOrder, bool input) {
  auto& o = parent.createChild(std::move(name));
  o.addComponent<engine::Canvas>().sortOrder = sortOrder;
  if (input) o.addComponent<engine::GraphicRaycaster>();
  return o;
}

// A medium rectangle's test creative: a pale card with "Test ad", its kind and its unit id.
engine::Text& rectangleCreative(engine::SceneObject& parent) {
  // The card stretches over its parent, so the rectangle's size is set by the node the caller
  // passes in.
  auto& card = ui::image(parent, "Card", ui::fill(), kAdFill, 8).object();
  ui::image(card, "Frame", ui::fill(4), {0.85f, 0.55f, 0.1f, 0.25f}, 6);
  ui::text(card, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-20, 70}}, "Test ad", 44, kAdInk).bold = true;
  ui::text(card, "Kind", ui::at({0.5f, 0.5f}, {0, 0}, {320, 50}), "Medium rectangle", 28, kAdInk);
  // The id line starts empty and is returned so the caller can hand it to the AdScreen. In a
  // 340-wide card it is 340 - 20 = 320 units wide.
  return ui::text(card, "Unit", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-20, 50}}, "", 24, kAdInk);
}

// The ads that share the screen with the game. Their canvas has no raycaster, so it takes no
// touches meant for the UI beneath. The strip and each rectangle are deactivated separately, after
// the AdScreen has its pointers, so one can be shown without the others.
void inlineAds(engine::SceneObject& root, game::AdScreen& screen) {
  auto& canvas = childCanvas(root, "AdBannerCanvas", 50, false);
  // The adaptive banner: the full width, a thin strip the driving pedals stay above.
  auto& strip = ui::image(canvas, "Banner", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 64}}, kAdFill).object();
  screen.bannerStrip = &strip;
  screen.bannerUnit = &ui::text(strip, "Unit", ui::fill(4), "Test ad", 30, kAdInk);
  strip.setActive(false);
  // The medium rectangle keeps the 300 x 250 shape, sized to sit beside the panels' cards.
  const engine::Vec2 rect{340, 283};
  // Anchor and pivot are all the top-right corner, so the offset of -20, -20 leaves a 20-unit
  // margin to both screen edges whatever the rectangle's size.
  auto& topRight = ui::node(canvas, "RectangleTopRight", {{1, 1}, {1, 1}, {1, 1}, {-20, -20}, rect});
  screen.rectangleTopRightUnit = &rectangleCreative(topRight);
  screen.rectangleTopRight = &topRight;
  topRight.setActive(false);
  auto& center = ui::node(canvas, "RectangleCenter", ui::at({0.5f, 0.5f}, {0, 0}, rect));
  screen.rectangleCenterUnit = &rectangleCreative(center);
  screen.rectangleCenter = &center;
  center.setActive(false);
}

// Hidden by disabling the canvas and its raycaster while the object stays active. The manager gets
// both pointers because both have to be switched together: the canvas to draw the shade, the
// raycaster to block touches under it.
void loadingOverlay(engine::SceneObject& root, game::AdsManager& ads) {
  auto& canvas = childCanvas(root, "AdLoading", 60, true);
  ui::image(canvas, "Shade", ui::fill(), {0, 0, 0, 0.72f});
  ui::text(canvas, "Label", ui::at({0.5f, 0.5f}, {0, 0}, {1200, 120}), "Loading ad...", 64);
  ads.AdLoading = canvas.getComponent<engine::Canvas>();
  // Found because the canvas was made with `input` true; without the raycaster this would be null
  // and disabling it below would crash.
  ads.AdLoadingGraphicRaycaster = canvas.getComponent<engine::GraphicRaycaster>();
  ads.AdLoading->setEnabled(false);
  ads.AdLoadingGraphicRaycaster->setEnabled(false);
}

// Hidden by deactivating the whole object, unlike the loading overlay, so showing it takes
// setActive on the pointer the manager holds.
void noInternetNotice(engine::SceneObject& root, game::AdsManager& ads) {
  auto& notice = childCanvas(root, "AdNotice", 70, true);
  ui::image(notice, "Shade", ui::fill(), {0, 0, 0, 0.5f});
  // The card itself is the coloured edge: the face on top is inset by 4 units, which leaves a
  // 4-unit border, and its corner radius is 32 - 4 = 28 so the border stays even round the
  // corners.
  auto& card = ui::image(notice, "Card", ui::at({0.5f, 0.5f}, {0, 0}, {1000, 520}), kCardEdge, 32).object();
  ui::image(card, "Face", ui::fill(4), kCard, 28).raycastTarget = false;
  ui::text(card, "Title", ui::at({0.5f, 1}, {0, -90}, {900, 90}), "No internet connection", 60).bold = true;
  ui::text(card, "Body", ui::at({0.5f, 0.5f}, {0, 20}, {860, 160}),
           "Videos need an internet connection. Connect and try again.", 40, {0.85f, 0.88f, 0.95f, 1});
  auto& close = ui::button(card, "Close", ui::at({0.5f, 0}, {0, 90}, {360, 110}), "OK");
  // The button is a descendant of the manager's own object, and the manager is also passed as the
  // listener's owner, so the captured reference belongs to the same object tree.
  close.onClick.add(ads, [&ads] { ads.CloseNoInternetNotification(); });
  ads.noInternetConnectionNotification = &notice;
  notice.setActive(false);
}

void fullScreenCreative(engine::SceneObject& root, game::AdScreen& screen) {
  auto& canvas = childCanvas(root, "AdFullScreen", 80, true);
  // Fully opaque, so nothing of the game shows round the 1500 x 800 creative on any screen shape.
  ui::image(canvas, "Backdrop", ui::fill(), {0.06f, 0.06f, 0.08f, 1});
  auto& stage = ui::image(canvas, "Creative", ui::at({0.5f, 0.5f}, {0, 0}, {1500, 800}), kAdFill, 24).object();
  auto& kind = ui::text(stage, "Kind", ui::at({0.5f, 1}, {0, -120}, {1400, 120}), "Test ad", 80, kAdInk);
  kind.bold = true;
  screen.fullScreenKind = &kind;
  screen.fullScreenUnit = &ui::text(stage, "Unit", ui::at({0.5f, 0.5f}, {0, 40}, {1400, 90}), "", 48, kAdInk);
  screen.fullScreenCountdown =
      &ui::text(stage, "Countdown", ui::at({0.5f, 0.5f}, {0, -80}, {1400, 90}), "", 56, {0.7f, 0.35f, 0.05f, 1});
  // Parented to the canvas rather than the creative, so it stays in the screen's corner: centred
  // 150 units in and 240 wide, it ends 30 units from the right edge.
  auto& close = ui::button(canvas, "Close", ui::at({1, 1}, {-150, -90}, {240, 110}), "Close",
                           {{0.2f, 0.2f, 0.24f, 0.95f}, {1, 1, 1, 1}, 40, 20});
  screen.fullScreenClose = &close;
  // ui::button creates a "Label" child just for a non-empty label, so changing the text above to
  // "" would leave this pointer null.
  screen.fullScreenCloseLabel = close.object().findChild("Label") ? close.object().findChild("Label")->getComponent<engine::Text>() : nullptr;
  screen.fullScreen = canvas.getComponent<engine::Canvas>();
  screen.fullScreen->setEnabled(false);
}

void consentForm(engine::SceneObject& root, game::AdScreen& screen) {
  auto& canvas = childCanvas(root, "ConsentForm", 90, true);
  ui::image(canvas, "Shade", ui::fill(), {0, 0, 0, 0.6f});
  auto& card = ui::image(canvas, "Card", ui::at({0.5f, 0.5f}, {0, 0}, {1200, 640}), {0.97f, 0.97f, 0.98f, 1}, 24).object();
  ui::text(card, "Title", ui::at({0.5f, 1}, {0, -90}, {1100, 90}), "Patrol City asks for your consent", 54, kAdInk)
      .bold = true;
  ui::text(card, "Body", ui::at({0.5f, 0.5f}, {0, 40}, {1080, 220}),
           "We and our partners use data to show ads that fit you and to measure them.", 40, kAdInk);
  // The two buttons mirror each other about the card's centre: at 240 and 420 wide, this one spans
  // 30 to 450, which leaves a gap of 60 between them.
  screen.consentAccept = &ui::button(card, "Accept", ui::at({0.5f, 0}, {240, 100}, {420, 110}), "Consent");
  screen.consentRefuse = &ui::button(card, "Refuse", ui::at({0.5f, 0}, {-240, 100}, {420, 110}), "Do not consent",
                                     {{0.45f, 0.47f, 0.52f, 1}, {1, 1, 1, 1}, 40, 18});
  screen.consentForm = canvas.getComponent<engine::Canvas>();
  screen.consentForm->setEnabled(false);
}

}  // namespace

// Adds the components to one root object, then lets the helpers build the screens as its children.
// The AdsManager and the AdScreen have to exist first, because the helpers store pointers to the
// new canvases, texts and buttons in them. The returned reference belongs to the scene object, not
// to the caller.
game::AdsManager& createAdsManager(engine::Scene& scene) {
  auto& root = scene.createObject("AdsManager");
  auto& ads = root.addComponent<game::AdsManager>();
  ads.showDebug = true;
  configureUnits(ads);
  ads.remoteConfigScript = &root.addComponent<game::RemoteConfigScript>();
  root.addComponent<game::ApplyRemoteConfigSettings>();
  auto& screen = root.addComponent<game::AdScreen>();
  inlineAds(root, screen);
  loadingOverlay(root, ads);
  noInternetNotice(root, ads);
  fullScreenCreative(root, screen);
  consentForm(root, screen);
  return ads;
}

}  // namespace content
