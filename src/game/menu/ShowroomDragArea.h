#pragma once
#include "engine/ui/Selectable.h"
#include "game/menu/RG_RotateAround.h"

namespace game {

// The empty part of the showroom screen: presses that no button takes swing the orbit camera.
// Put it below the panels so their buttons keep their taps.
class ShowroomDragArea : public engine::Selectable {
 public:
  engine::Ref<RG_RotateAround> orbit;

  bool navigable() const override { return false; }
  void pointerDown(engine::Vec2 pixels) override;
  bool pointerDrag(engine::Vec2 pixels, bool inside) override;
  void pointerUp(engine::Vec2 pixels, bool inside) override;

 protected:
  // Every end of a press (lifted, cancelled, deactivated) is a release for the camera.
  void pressEnded(bool clicked) override;

 private:
  engine::Vec2 lastPixels_{0.0f};
};

}  // namespace game
