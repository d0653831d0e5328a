#pragma once
#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/shell/StoredKeys.h"

namespace game {

// The menu's display options: full screen, window size, vsync and graphics quality. Each
// choice is stored and applied as it is made; the panel marks the stored choices whenever it
// is shown.
class DisplayOptionsPanel : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  // The marker on each choice's button, by choice number (0 off / 1 on for the switches).
  std::array<ObjectRef, 2> fullscreenMarks;
  std::array<ObjectRef, kWindowSizeCount> windowSizeMarks;
  std::array<ObjectRef, 2> vsyncMarks;
  std::array<ObjectRef, kQualityLevelCount> qualityMarks;
  // What the chosen quality leaves out, one line per level.
  engine::Ref<engine::Text> qualityNote;
  std::array<std::string, kQualityLevelCount> qualityNotes;

  void SetFullscreen(int on);
  void SetWindowSize(int choice);
  void SetVsync(int on);
  void SetQuality(int level);

  void onEnable() override { refresh(); }
  void exposeOperations(engine::OperationTable& ops) override;

 private:
  void refresh();
};

}  // namespace game
