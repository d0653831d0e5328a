#pragma once
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "game/car/ControlBindings.h"

namespace engine {
class Text;
}

namespace game {

// The controls panel: every driving action with its two keys and its gamepad input. When
// `editable`, tapping a cell waits for the next key (or, in the gamepad column, the next
// gamepad button or push) and stores it; Escape cancels the wait. Read-only it is the controls
// help. It reads the stored bindings each time it opens, and closes by itself once the panel
// it was opened from (`openedFrom`) goes.
class ControlsPanel : public engine::Component {
 public:
  struct Row {
    DrivingAction action;
    std::array<engine::Ref<engine::Text>, 3> cells;  // by BindingSlot
  };
  std::vector<Row> rows;
  engine::Ref<engine::Text> hint;
  engine::Ref<engine::SceneObject> openedFrom;
  bool editable = true;
  std::string idleHint;
  engine::Color cellColor{1, 1, 1, 1};
  engine::Color waitingColor{1, 0.77f, 0.18f, 1};  // the cell waiting for its key

  void listen(DrivingAction action, BindingSlot slot);
  // Every action back to its default keys and gamepad input.
  void ResetBindings();

  void onEnable() override;
  void onUpdate() override;
  void exposeOperations(engine::OperationTable& ops) override;

 private:
  void take(const engine::Input& input);
  // Writes the actions a change touched and binds the result into the engine's input.
  void stored(std::optional<DrivingAction> changed, std::optional<DrivingAction> displaced);
  void refresh();

  ControlBindings bindings_;
  std::optional<std::pair<DrivingAction, BindingSlot>> waiting_;
  std::uint64_t waitingSince_ = 0;
};

}  // namespace game
