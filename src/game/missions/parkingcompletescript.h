#pragma once
#include "engine/core/Engine.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace game {

// A parking bay that completes the level: driving in turns the painted bay green, shows the
// parking overlay for 3 seconds and starts the end cutscene; driving out turns it red and
// empties the overlay's bars. It works in the story and arcade scenes and fires on every entry.
class parkingcompletescript : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> parkingarea;  // the painted bay
  engine::Ref<engine::Image> parkingpng;            // the badge; its object carries an animation
  engine::Ref<engine::Image> upperbar, lowerbar;
  engine::Ref<engine::SceneObject> canvasparking;   // the overlay

  void ParkingImageTurnOff();

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void exposeOperations(engine::OperationTable& ops) override;

 private:
  // The bay's colour, on the ground and on the overlay's outline.
  void paintBay(engine::Color color) const;
  void fillBars(float fill) const;
};

}  // namespace game
