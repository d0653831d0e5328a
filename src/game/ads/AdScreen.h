#pragma once
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game {

// Shows what the ad network and the consent service have on screen: the banner strip at the
// bottom, the medium rectangle top right or in the centre, the full-screen test creative with
// its unit, countdown and close button, and the consent form. It lives with the ads manager.
class AdScreen : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  ObjectRef bannerStrip;
  engine::Ref<engine::Text> bannerUnit;
  ObjectRef rectangleTopRight;
  engine::Ref<engine::Text> rectangleTopRightUnit;
  ObjectRef rectangleCenter;
  engine::Ref<engine::Text> rectangleCenterUnit;

  engine::Ref<engine::Canvas> fullScreen;
  engine::Ref<engine::Text> fullScreenKind;
  engine::Ref<engine::Text> fullScreenUnit;
  engine::Ref<engine::Text> fullScreenCountdown;
  engine::Ref<engine::Button> fullScreenClose;
  engine::Ref<engine::Text> fullScreenCloseLabel;

  engine::Ref<engine::Canvas> consentForm;
  engine::Ref<engine::Button> consentAccept;
  engine::Ref<engine::Button> consentRefuse;

  void onStart() override;
  void onLateUpdate() override;

 private:
  void showInline();
  void showFullScreen();
};

}  // namespace game
